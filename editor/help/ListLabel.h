#pragma once

#include <QLabel>

namespace pemo::editor {

// A label of many lines set at a fixed pitch, whatever its font's own line
// spacing: the instruction list needs 45 to 55 lines in boxes made for lines
// of 12 pixels. Line k stands k times the pitch below the top. Lines break at
// CR LF and wrap within the box like a word-wrapping label's.
class ListLabel final : public QLabel
{
    Q_OBJECT

public:
    explicit ListLabel(const QString& text, QWidget* parent, int linePitch);

    int linePitch() const { return m_pitch; }

    // The number of lines the text takes in the label's width, wrapped lines
    // counted, and the height they fill.
    int shownLineCount() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    template <class LineFunction> int layOut(LineFunction&& onLine) const;

    int m_pitch;
};

} // namespace pemo::editor
