#include "editor/help/ListLabel.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

namespace pemo::editor {

ListLabel::ListLabel(const QString& text, QWidget* parent, int linePitch)
    : QLabel(text, parent), m_pitch(linePitch)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

template <class LineFunction> int ListLabel::layOut(LineFunction&& onLine) const
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    int count = 0;
    for (const QString& paragraph : text().split(lineBreak)) {
        QTextLayout layout(paragraph, font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width());
            line.setPosition(QPointF(0, count * m_pitch));
            ++count;
        }
        layout.endLayout();
        onLine(layout);
    }
    return count;
}

int ListLabel::shownLineCount() const
{
    return layOut([](const QTextLayout&) {});
}

void ListLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    layOut([&painter](const QTextLayout& layout) { layout.draw(&painter, QPointF(0, 0)); });
}

} // namespace pemo::editor
