#include "editor/dialogs/DialogParts.h"

#include "platform/Twips.h"
#include "platform/Windows.h"

#include <QLabel>
#include <QPushButton>

namespace pemo::editor {

void DialogParts::makeDialog(QWidget* dialog, const QString& caption, int left, int top, int width,
                             int height, bool titleBarTextBackground)
{
    dialog->setWindowTitle(caption);
    platform::makeFixedToolWindow(dialog);
    platform::placeFixedWindow(dialog, left, top, width, height);
    if (titleBarTextBackground)
        platform::useTitleBarTextBackground(dialog);
    platform::endWithClose(dialog);
}

QLabel* DialogParts::addLabel(QWidget* dialog, const QString& name, const QString& text, int left,
                              int top, int width, int height, bool titleBarTextBackground)
{
    auto* label = new QLabel(text, dialog);
    label->setObjectName(name);
    label->setGeometry(platform::pxRect(left, top, width, height));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (titleBarTextBackground)
        platform::useTitleBarTextBackground(label);
    return label;
}

QPushButton* DialogParts::addButton(QWidget* dialog, const QString& name, const QString& text,
                                    int left, int top, int width, int height)
{
    auto* button = new QPushButton(text, dialog);
    button->setObjectName(name);
    button->setGeometry(platform::pxRect(left, top, width, height));
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace pemo::editor
