#include "platform/FixedWindows.h"

#include "platform/Timer.h"
#include "platform/Twips.h"
#include "platform/X11.h"

#include <QCloseEvent>
#include <QEvent>
#include <QWindow>
#include <array>
#include <xcb/xcb.h>

namespace pemo::platform {

namespace {

constexpr const char* ClosedProperty = "pemoClosed";

class CloseEndsWindow final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            watched->setProperty(ClosedProperty, true);
            for (Timer* timer : watched->findChildren<Timer*>())
                timer->setInterval(0);
        }
        return false;
    }
};

// The toolkit shows a tool window on X11 as an owned one: a utility window
// with the program's window group named as its owner (WM_TRANSIENT_FOR).
// Window managers keep such a window above the windows it belongs to
// (openbox, xfwm4, metacity, mutter and KWin all do), so clicking the editor
// would leave the help window over it. These windows have no owner: the
// native window is a plain top-level one, which the toolkit maps with no
// owner, and it is told to stay out of the task bar and the pager (the
// toolkit keeps the states a window has before it is mapped), as an owned
// window is left out of them without being told. For the program the window
// stays a tool window.
void mapWithoutOwner(QWidget* window)
{
    const auto id = xcb_window_t(window->winId()); // creates the native window
    QWindow* handle = window->windowHandle();
    handle->setFlags((handle->flags() & ~Qt::WindowType_Mask) | Qt::Window);

    xcb_connection_t* connection = X11::connection();
    if (!connection)
        return;
    const std::array<xcb_atom_t, 2> states = {
        X11::atomNamed(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
        X11::atomNamed(connection, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id,
                        X11::atomNamed(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        states.size(), states.data());
}

} // namespace

QColor titleBarTextColour()
{
    return QColor(255, 255, 255);
}

void useTitleBarTextBackground(QWidget* widget)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Window, titleBarTextColour());
    widget->setPalette(colours);
    widget->setAutoFillBackground(true);
}

QString controlName(const char* kind, int number)
{
    return QLatin1String(kind) + QString::number(number);
}

void placeFixedWindow(QWidget* window, int left, int top, int width, int height)
{
    const QRect client = pxRect(left, top, width, height);
    window->setFixedSize(client.size());
    window->setGeometry(client);
}

void makeFixedWindow(QWidget* window)
{
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
}

void makeFixedToolWindow(QWidget* window)
{
    window->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    // The toolkit leaves tool windows out of the windows that keep the
    // program running; these count like any other.
    window->setAttribute(Qt::WA_QuitOnClose);
}

void endWithClose(QWidget* window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->installEventFilter(new CloseEndsWindow(window));
}

bool isClosed(const QWidget* window)
{
    return window->property(ClosedProperty).toBool();
}

void showInFront(QWidget* window)
{
    if (window->windowType() == Qt::Tool && !window->isVisible())
        mapWithoutOwner(window);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace pemo::platform
