#include "tests/support/UserInput.h"

#include "tests/support/RealPrograms.h"
#include "tests/support/WindowManager.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <xcb/xcb.h>

namespace pemo::test::UserInput {

namespace {

// True when no other client holds the pointer: a window manager takes it
// while it tells a click on a title bar from a double click or a drag, and
// until it lets go, a click is its own. Asked on a connection of its own, so
// that a pop-up of this program counts as holding the pointer too.
bool pointerFree()
{
    static xcb_connection_t* const connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return true;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_grab_pointer_reply_t* reply = xcb_grab_pointer_reply(
        connection,
        xcb_grab_pointer(connection, 0, root, 0, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE,
                         XCB_NONE, XCB_CURRENT_TIME),
        nullptr);
    const bool free = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(reply);
    if (free) {
        xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
        xcb_flush(connection);
    }
    return free;
}

QStringList moveTo(QPoint point)
{
    return {"mousemove", "--sync", QString::number(point.x()), QString::number(point.y())};
}

void clickRightAway(QPoint point)
{
    xdotool(moveTo(point) << QStringList{"click", "1"});
}

std::string text(QPoint point)
{
    return "(" + std::to_string(point.x()) + ", " + std::to_string(point.y()) + ")";
}

std::string text(QRect rect)
{
    return text(rect.topLeft()) + " " + std::to_string(rect.width()) + "x" +
           std::to_string(rect.height());
}

// The managed windows from the bottom up, their frames on the screen, and
// the active one.
testing::AssertionResult failure(const std::string& what)
{
    testing::AssertionResult result = testing::AssertionFailure();
    result << what << "; on the screen, from the bottom up:";
    const quint64 active = WindowManager::activeWindow();
    for (quint64 id : WindowManager::stackingOrder()) {
        result << "\n  0x" << QString::number(id, 16).toStdString() << " at "
               << text(WindowManager::outerArea(id)) << ", client "
               << text(WindowManager::clientArea(id)) << (id == active ? ", active" : "");
    }
    return result;
}

std::string nameOf(const QWidget* widget)
{
    return widget->window()->objectName().toStdString() + " (0x" +
           QString::number(widget->window()->winId(), 16).toStdString() + ")";
}

// True once the screen shows the window's client area as the window paints
// it.
bool seen(QWidget* window)
{
    const QRect client = WindowManager::clientArea(window->winId());
    QScreen* screen = QGuiApplication::primaryScreen();
    if (client.isEmpty() || !screen)
        return false;
    const QImage shown =
        screen->grabWindow(0, client.x(), client.y(), client.width(), client.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    return shown == window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool inFrontWithTheFocus(const QWidget* window)
{
    return WindowManager::inFront(window) &&
           QGuiApplication::focusWindow() == window->windowHandle();
}

} // namespace

QPoint onScreen(const QWidget* widget, std::optional<QPoint> at)
{
    const QWidget* window = widget->window();
    const QPoint inWidget = at ? *at : widget->rect().center();
    return WindowManager::clientArea(window->winId()).topLeft() + widget->mapTo(window, inWidget);
}

void clickAt(QPoint point)
{
    // Held for longer, the pointer is the window manager's for good reason;
    // the click then goes anyway, and what follows shows what became of it.
    static_cast<void>(QTest::qWaitFor(pointerFree, 3000));
    clickRightAway(point);
}

testing::AssertionResult clickOn(const QWidget* widget)
{
    const QWidget* window = widget->window();
    const QPoint point = onScreen(widget);
    if (window->windowType() != Qt::Popup && WindowManager::windowAt(point) != window->winId())
        return failure("another window covers " + text(point) + " of " + nameOf(widget));
    clickAt(point);
    return testing::AssertionSuccess();
}

testing::AssertionResult chooseFromMenu(QMenuBar* bar, QMenu* menu, QAction* item)
{
    const QPoint title = onScreen(bar, bar->actionGeometry(menu->menuAction()).center());
    if (WindowManager::windowAt(title) != bar->window()->winId())
        return failure("another window covers the menu title at " + text(title));
    clickAt(title);
    // The pop-up's place on the screen, as the X server has it, once it is
    // shown there.
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 3000) ||
        !QTest::qWaitForWindowExposed(menu) ||
        !QTest::qWaitFor([menu] { return !WindowManager::clientArea(menu->winId()).isEmpty(); },
                         3000))
        return failure("no menu after a click on its title at " + text(title));
    // The menu holds the pointer while it is open.
    const QPoint at = onScreen(menu, menu->actionGeometry(item).center());
    clickRightAway(at);
    if (!QTest::qWaitFor([menu] { return !menu->isVisible(); }, 3000))
        return failure("the menu stays after a click on its item at " + text(at));
    return testing::AssertionSuccess();
}

testing::AssertionResult bringToFront(const QWidget* window)
{
    const std::optional<QPoint> point = WindowManager::uncoveredPoint(window->winId());
    if (!point)
        return failure("nothing to click of " + nameOf(window));
    clickAt(*point);
    if (!QTest::qWaitFor([window] { return inFrontWithTheFocus(window); }, 3000))
        return failure(nameOf(window) + " is not in front with the focus after a click at " +
                       text(*point));
    return testing::AssertionSuccess();
}

testing::AssertionResult dragBy(QWidget* window, QPoint offset)
{
    // A user takes hold of a window once it has appeared; mutter, for one,
    // lets a new window grow and fade in first, and takes a drag that starts
    // meanwhile for one of the window below.
    if (!QTest::qWaitFor([window] { return seen(window); }, 10000))
        return failure("the screen does not show " + nameOf(window) + " as it paints itself");
    const quint64 id = window->winId();
    if (WindowManager::frame(id).top() <= 0)
        return failure("no title bar to drag " + nameOf(window) + " by");
    const QRect before = WindowManager::clientArea(id);
    const QPoint from = WindowManager::titleBarPoint(id);
    if (WindowManager::windowAt(from) != id)
        return failure("another window covers " + text(from) + " of " + nameOf(window));
    if (!QTest::qWaitFor(pointerFree, 3000))
        return failure("the pointer stays held before a drag of " + nameOf(window));
    // In small steps, as a hand moves, for window managers that start a move
    // only once the pointer has gone a few pixels.
    QStringList steps = moveTo(from) << QStringList{"mousedown", "1"};
    constexpr int Steps = 12;
    for (int step = 1; step <= Steps; ++step)
        steps << QStringList{"sleep", "0.03"} << moveTo(from + offset * step / Steps);
    steps << QStringList{"sleep", "0.1", "mouseup", "1"};
    xdotool(steps);
    if (!QTest::qWaitFor(
            [&] { return WindowManager::clientArea(id).topLeft() != before.topLeft(); }, 3000))
        return failure(nameOf(window) + " stays at " + text(before) + " after a drag from " +
                       text(from));
    return testing::AssertionSuccess();
}

} // namespace pemo::test::UserInput
