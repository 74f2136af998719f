#include "platform/InterfaceFont.h"

#include <QApplication>

namespace pemo::platform {

QFont InterfaceFont::get()
{
    QFont font(QStringLiteral("Noto Sans CJK JP"), PointSize);
    font.setStretch(Stretch);
    return font;
}

void InterfaceFont::install()
{
    QApplication::setFont(get());
}

} // namespace pemo::platform
