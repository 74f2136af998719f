#include "editor/dialogs/DialogParts.h"

#include "platform/FixedWindows.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace pemo::editor {

void DialogParts::makeDialog(QWidget* dialog, const QString& caption,
                             const platform::TwipsRect& client, Background background)
{
    dialog->setWindowTitle(caption);
    platform::makeFixedToolWindow(dialog);
    platform::placeFixedWindow(dialog, client.left, client.top, client.width, client.height);
    if (background == Background::TitleBarText)
        platform::useTitleBarTextBackground(dialog);
    platform::endWithClose(dialog);
}

QLabel* DialogParts::addLabel(QWidget* dialog, const QString& name, const QString& text,
                              const platform::TwipsRect& box, Background background)
{
    auto* label = new QLabel(text, dialog);
    label->setObjectName(name);
    label->setGeometry(platform::pxRect(box));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (background == Background::TitleBarText)
        platform::useTitleBarTextBackground(label);
    return label;
}

QPushButton* DialogParts::addButton(QWidget* dialog, const QString& name, const QString& text,
                                    const platform::TwipsRect& box)
{
    auto* button = new QPushButton(text, dialog);
    button->setObjectName(name);
    button->setGeometry(platform::pxRect(box));
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace pemo::editor
