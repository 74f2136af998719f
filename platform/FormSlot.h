#pragma once

#include "platform/Windows.h"

#include <QPointer>
#include <utility>

namespace pemo::platform {

// The one instance of a window class: showing it creates it in its design
// state when it is not open (its constructor runs its load), and otherwise
// only brings the open one to the front.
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

} // namespace pemo::platform
