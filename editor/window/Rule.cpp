#include "editor/window/Rule.h"

#include <QPainter>

namespace pemo::editor {

Rule::Rule(QWidget* parent, const QString& name, QPoint from, int length) : QWidget(parent)
{
    setObjectName(name);
    setGeometry(from.x(), from.y(), length, 1);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    lower();
}

void Rule::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::WindowText));
}

} // namespace pemo::editor
