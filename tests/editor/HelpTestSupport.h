#pragma once

#include "tests/support/QStringPrinting.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestWindows.h"

#include <QApplication>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

namespace pemo::test {

inline QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// Lets deferred deletes of closed windows happen.
inline void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace pemo::test
