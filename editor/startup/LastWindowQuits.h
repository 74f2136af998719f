#pragma once

#include <QObject>

namespace pemo::editor {

// Ends the editor when its last window has gone. The toolkit's own rule
// counts only main windows, so closing the editor window while a dialog or a
// help window is open would end the program at once; here every window the
// user can see counts, tool windows included.
class LastWindowQuits final : public QObject
{
    Q_OBJECT

public:
    explicit LastWindowQuits(QObject* parent = nullptr);

    // True while some window of the program is open and shown.
    static bool anyWindowOpen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_checkPending = false;
};

} // namespace pemo::editor
