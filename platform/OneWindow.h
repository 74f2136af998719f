#pragma once

#include "platform/FixedWindows.h"

#include <QPointer>
#include <utility>

namespace pemo::platform {

// Holds at most one open window of a class: showing it creates the window in
// its design state when none is open (its constructor runs its load), and
// otherwise only brings the open one to the front.
template <class Window> class FormSlot
{
public:
    // The open window, or nullptr.
    Window* get() const { return m_window && !isClosed(m_window) ? m_window.data() : nullptr; }

    // The open window, created first if there is none; not shown.
    template <class... Args> Window* ensure(Args&&... args)
    {
        if (!get())
            m_window = new Window(std::forward<Args>(args)...);
        return m_window;
    }

    template <class... Args> Window* show(Args&&... args)
    {
        Window* window = ensure(std::forward<Args>(args)...);
        showInFront(window);
        return window;
    }

    void close()
    {
        if (Window* window = get())
            window->close();
    }

private:
    QPointer<Window> m_window;
};

// The program's one window of a class: a window class derives from
// OneWindow<itself> (or a caller names OneWindow<Class>) for its one slot.
template <class Window> class OneWindow
{
public:
    // Shows the window, created in its design state when none is open, or
    // brings the open one to the front.
    template <class... Args> static Window* showWindow(Args&&... args)
    {
        return slot().show(std::forward<Args>(args)...);
    }

    // The open window, or nullptr.
    static Window* current() { return slot().get(); }

    // Closes the window if one is open.
    static void closeWindow() { slot().close(); }

protected:
    // The open window, created first if there is none; not shown.
    static Window* ensureWindow() { return slot().ensure(); }

private:
    static FormSlot<Window>& slot()
    {
        static FormSlot<Window> theSlot;
        return theSlot;
    }
};

} // namespace pemo::platform
