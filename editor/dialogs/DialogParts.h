#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace pemo::editor {

// What the editor's small dialogs share: a fixed tool window placed by its
// client area in twips, labels that wrap their text, and buttons that are
// neither default nor cancel buttons.
namespace DialogParts {

// Makes `dialog` a fixed tool window with the caption and client area
// given, closed and destroyed with its timers by its close box. With
// `titleBarTextBackground` its background is the title-bar text colour,
// otherwise the default dialog colour.
void makeDialog(QWidget* dialog, const QString& caption, int left, int top, int width, int height,
                bool titleBarTextBackground);

QLabel* addLabel(QWidget* dialog, const QString& name, const QString& text, int left, int top,
                 int width, int height, bool titleBarTextBackground);

QPushButton* addButton(QWidget* dialog, const QString& name, const QString& text, int left, int top,
                       int width, int height);

} // namespace DialogParts

} // namespace pemo::editor
