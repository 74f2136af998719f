#pragma once

#include "platform/Twips.h"

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace pemo::editor {

// What the editor's small dialogs share: a fixed tool window placed by its
// client area in twips, labels that wrap their text, and buttons that are
// neither default nor cancel buttons.
namespace DialogParts {

// A dialog's or a label's background.
enum class Background
{
    Dialog,       // the default dialog colour
    TitleBarText, // the title-bar text colour
};

// Makes `dialog` a fixed tool window with the caption and client area
// given, closed and destroyed with its timers by its close box.
void makeDialog(QWidget* dialog, const QString& caption, const platform::TwipsRect& client,
                Background background);

QLabel* addLabel(QWidget* dialog, const QString& name, const QString& text,
                 const platform::TwipsRect& box, Background background);

QPushButton* addButton(QWidget* dialog, const QString& name, const QString& text,
                       const platform::TwipsRect& box);

} // namespace DialogParts

} // namespace pemo::editor
