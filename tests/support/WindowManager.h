#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

class QWidget;

namespace pemo::test {

// What the window manager of a real X display says about the windows, read
// from the root window's and the windows' properties.
namespace WindowManager {

// The window that has the focus (_NET_ACTIVE_WINDOW), 0 when none.
quint64 activeWindow();

// The managed windows (_NET_CLIENT_LIST) from the bottom to the top, as the
// X server stacks the frames that the window manager put them in: what the
// user sees. The window managers' own account of it
// (_NET_CLIENT_LIST_STACKING) is not always true: fluxbox and icewm keep
// their windows there in the order they came, and xfwm4 gives none until it
// manages two windows.
QList<quint64> stackingOrder();

// True when `window` is the active window and stands above every other
// managed window.
bool inFront(const QWidget* window);

// Activates `window` as a click on it would, and waits until it is in front.
bool activate(const QWidget* window);

// True when the window manager has the window with this X id out of the task
// bar (_NET_WM_STATE_SKIP_TASKBAR).
bool outOfTheTaskBar(quint64 window);

// The title the window manager has for `window` (_NET_WM_NAME).
QString name(const QWidget* window);

// True when the window manager holds the window with this X id maximised
// both ways (_NET_WM_STATE).
bool maximised(quint64 window);

// The client area of the window with this X id on the screen, as the X
// server has it; empty when unknown.
QRect clientArea(quint64 window);

// The frame the window manager gives the window (_NET_FRAME_EXTENTS); none
// when it has said nothing of one.
QMargins frame(quint64 window);

// The outer size of the window with this X id: its client area and the
// frame the window manager gives it; empty when either is unknown.
QSize outerSize(quint64 window);

// A point in the middle of the window's title bar, on the screen.
QPoint titleBarPoint(quint64 window);

// The window's frame on the screen: its client area and the frame the window
// manager gives it; empty when its client area is unknown.
QRect outerArea(quint64 window);

// The managed window that a user sees at `point`: the highest in the stacking
// order whose frame holds it; 0 when none does.
quint64 windowAt(QPoint point);

// A point where a user sees the window and can click it to bring it forward:
// on its title bar, away from the buttons at either end, where no window
// above it covers it; for a window that the window manager gives no title
// bar, or whose title bar is covered, on its client area where nothing covers
// it. None when all of that is covered.
std::optional<QPoint> uncoveredPoint(quint64 window);

// What the program tells the window manager of a window's size and of what
// may be done with it: the minimum and maximum of its WM_NORMAL_HINTS (empty
// when not given), and whether it offers to be maximised (its
// _MOTIF_WM_HINTS functions).
struct SizeHints
{
    QSize minimum;
    QSize maximum;
    bool maximisable = false;

    // One size only: the user cannot resize the window.
    bool fixed() const { return !minimum.isEmpty() && minimum == maximum; }
};
SizeHints sizeHints(quint64 window);

// A double click on the window's title bar, as a user restores a maximised
// window. fluxbox shades a window on that click instead, so there the user's
// way is its task bar's request.
void restoreAsAUser(quint64 window);

// The window manager's own resizing, as a user asks for it from a task bar
// or pager: a request to make the window `size` big (wmctrl -e), its frame
// around that.
void askToResize(quint64 window, QSize size);

} // namespace WindowManager

} // namespace pemo::test
