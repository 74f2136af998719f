#pragma once

#include "platform/FixedWindows.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace pemo::test {

// The open top-level windows with this object name, closed ones left out.
inline int openWindows(const char* name)
{
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name) && !platform::isClosed(window))
            ++count;
    return count;
}

// The shown, open top-level window with this object name, or nullptr.
inline QWidget* openWindow(const char* name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name) && window->isVisible() &&
            !platform::isClosed(window))
            return window;
    return nullptr;
}

// What every window of the programs shares: a caption and a close box, no
// minimise or maximise button, a size the user cannot change; `type` is
// Qt::Window for a window with a task-bar button, Qt::Tool for one without.
inline void expectFixedWindow(const QWidget* window, Qt::WindowType type)
{
    EXPECT_EQ(window->windowType(), type)
        << (type == Qt::Tool ? "a tool window, not in the task bar"
                             : "a main window with a task-bar button");
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "fixed border: not resizable";
}

} // namespace pemo::test
