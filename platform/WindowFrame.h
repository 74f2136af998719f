#pragma once

#include <QMargins>
#include <functional>

class QWidget;

namespace pemo::platform {

// The frame that the window manager puts around a top-level window: its
// title bar and borders.
namespace WindowFrame {

// The frame's widths on each side as the window manager last gave them;
// none while the window is not framed (or not shown).
QMargins of(const QWidget* window);

// Calls `changed` each time the window manager frames `window` anew or
// changes its frame, once the toolkit has taken the new frame in; for as long
// as the window lives. Window managers frame a window when they come to it,
// often after the program has sized it, and may change the frame at any
// time. Off an X11 display there is no frame to follow and `changed` is never
// called.
void follow(QWidget* window, std::function<void()> changed);

} // namespace WindowFrame

} // namespace pemo::platform
