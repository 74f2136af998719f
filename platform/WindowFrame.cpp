#include "platform/WindowFrame.h"

#include "platform/X11.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

namespace pemo::platform::WindowFrame {

namespace {

// Where the window manager says how wide the frame it has given a window is.
xcb_atom_t frameExtentsAtom(xcb_connection_t* connection)
{
    static const xcb_atom_t atom = X11::atomNamed(connection, "_NET_FRAME_EXTENTS");
    return atom;
}

// Watches the X events for a change of one window's frame extents. The
// toolkit sees the same event after this filter and only then forgets the
// frame it knew, so `changed` is called once that event has been handled.
class FrameFollower final : public QObject, public QAbstractNativeEventFilter
{
public:
    FrameFollower(QWidget* window, xcb_atom_t atom, std::function<void()> changed)
        : QObject(window), m_window(window), m_atom(atom), m_changed(std::move(changed))
    {
        qGuiApp->installNativeEventFilter(this);
    }
    ~FrameFollower() override { qGuiApp->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t" || !m_window)
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (property->atom == m_atom && m_window->internalWinId() &&
            property->window == xcb_window_t(m_window->internalWinId()))
            QMetaObject::invokeMethod(this, m_changed, Qt::QueuedConnection);
        return false;
    }

private:
    QPointer<QWidget> m_window;
    xcb_atom_t m_atom;
    std::function<void()> m_changed;
};

} // namespace

QMargins of(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return handle && window->isVisible() ? handle->frameMargins() : QMargins();
}

void follow(QWidget* window, std::function<void()> changed)
{
    xcb_connection_t* connection = X11::connection();
    if (!connection)
        return;
    const xcb_atom_t atom = frameExtentsAtom(connection);
    if (atom != XCB_ATOM_NONE)
        new FrameFollower(window, atom, std::move(changed));
}

} // namespace pemo::platform::WindowFrame
