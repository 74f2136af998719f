#pragma once

#include <QPoint>
#include <QRect>
#include <gtest/gtest.h>
#include <optional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace pemo::test {

// What a user does with the mouse on a real X display, sent to the X server
// as real input (xdotool): the window manager sees it as it sees a user's
// hand, at the places the X server has the windows. What fails says what the
// window manager showed: its windows from the bottom up, with their places.
namespace UserInput {

// Where `at` (the widget's centre when not given) of `widget` lies on the
// screen, from where the X server has the widget's window.
QPoint onScreen(const QWidget* widget, std::optional<QPoint> at = {});

// A click of the left button at this point of the screen, once the window
// manager has let go of the pointer after the last one, as a hand waits for
// it (a click on a title bar while it still tells a double click from a
// single one would be taken as the second click).
void clickAt(QPoint point);

// A click on the centre of `widget` if a user can see it there: the window
// shown at that point is the widget's own (or the widget is in a pop-up,
// which stands above every window); no click otherwise.
testing::AssertionResult clickOn(const QWidget* widget);

// An item chosen from a menu of the menu bar with the mouse: a click on the
// menu's title, then, once the menu shows, one on the item.
testing::AssertionResult chooseFromMenu(QMenuBar* bar, QMenu* menu, QAction* item);

// A click where the user sees the window (WindowManager::uncoveredPoint), as
// a user brings a window to the front;
// waits until the window manager has it in front and the program has been
// told it has the focus.
testing::AssertionResult bringToFront(const QWidget* window);

// The window moved by `offset` as a user drags it by its title bar. The user
// waits until the screen shows the window as it paints itself, and then until
// the window manager has moved it.
testing::AssertionResult dragBy(QWidget* window, QPoint offset);

} // namespace UserInput

} // namespace pemo::test
