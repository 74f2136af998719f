#pragma once

#include "platform/FixedWindows.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

namespace pemo::test {

inline QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// The open top-level windows with this object name, closed ones left out.
inline int openWindows(const char* name)
{
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name) && !platform::isClosed(window))
            ++count;
    return count;
}

inline void tick(int ms = 1)
{
    TestEnvironment::get().advance(ms);
}

// Lets deferred deletes of closed windows happen.
inline void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace pemo::test
