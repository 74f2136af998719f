#pragma once

#include <QList>
#include <QSize>
#include <QString>

class QWidget;

namespace pemo::test {

// What the window manager of a real X display says about the windows, read
// from the root window's and the windows' properties.
namespace WindowManager {

// The window that has the focus (_NET_ACTIVE_WINDOW), 0 when none.
quint64 activeWindow();

// The managed windows from the bottom to the top (_NET_CLIENT_LIST_STACKING).
QList<quint64> stackingOrder();

// True when `window` is the active window and stands above every other
// managed window.
bool inFront(const QWidget* window);

// Activates `window` as a click on it would, and waits until it is in front.
bool activate(const QWidget* window);

// The title the window manager has for `window` (_NET_WM_NAME).
QString name(const QWidget* window);

// True when the window manager holds the window with this X id maximised
// both ways (_NET_WM_STATE).
bool maximised(quint64 window);

// The outer size of the window with this X id: its client area and the
// frame the window manager gives it (_NET_FRAME_EXTENTS); empty when unknown.
QSize outerSize(quint64 window);

} // namespace WindowManager

} // namespace pemo::test
