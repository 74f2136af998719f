#include "editor/WindowFont.h"

namespace pemo::editor {

QFont WindowFont::get()
{
    QFont font(QStringLiteral("Noto Sans CJK JP"), PointSize);
    font.setStretch(Stretch);
    return font;
}

} // namespace pemo::editor
