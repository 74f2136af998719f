#include "tests/support/TestEnvironment.h"

#include "platform/Beep.h"
#include "platform/Notices.h"
#include "platform/ProcessEnd.h"
#include "platform/Scheduler.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <optional>

namespace pemo::test {

TestEnvironment& TestEnvironment::get()
{
    static TestEnvironment environment;
    return environment;
}

TestEnvironment::TestEnvironment()
{
    platform::Scheduler::instance().useClock(&m_clock);
    recordNotices();
    platform::Beep::setHandler([this] { ++beeps; });
    platform::ProcessEnd::setHandler([this](int code) { processEnds << code; });
}

void TestEnvironment::recordNotices()
{
    platform::Notices::setHandler([this](const QString& text) {
        notices << text;
        if (whileNoticeOpen)
            whileNoticeOpen(text);
    });
}

void TestEnvironment::advance(int ms)
{
    platform::Scheduler& scheduler = platform::Scheduler::instance();
    const platform::Micros target = m_clock.now() + platform::Micros(ms) * 1000;
    while (true) {
        deliverPostedEvents();
        const std::optional<platform::Micros> due = scheduler.nextDue();
        if (!due || *due > target)
            break;
        // Fires what falls due at that moment, no later one.
        m_clock.advanceMicros(std::max<platform::Micros>(*due - m_clock.now(), 0));
    }
    m_clock.advanceMicros(target - m_clock.now());
}

QString TestEnvironment::driveC() const
{
    return m_drive->path();
}

QString TestEnvironment::driveCFile(const QString& name) const
{
    return m_drive->filePath(name);
}

void TestEnvironment::reset()
{
    closeAllWindows();
    platform::Scheduler::instance().disarmAll();
    m_drive = std::make_unique<QTemporaryDir>();
    qputenv("PEMO_DRIVE_C", m_drive->path().toUtf8());
    notices.clear();
    beeps = 0;
    processEnds.clear();
    whileNoticeOpen = nullptr;
}

ScopedClock::ScopedClock(platform::Clock& clock)
{
    platform::Scheduler::instance().useClock(&clock);
}

ScopedClock::~ScopedClock()
{
    platform::Scheduler::instance().useClock(&TestEnvironment::get().clock());
}

void deliverPostedEvents()
{
    // Outside a running event loop Qt holds deferred deletes back unless they
    // are asked for by name; the event loop would have run them by now.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void closeAllWindows()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->close();
        window->deleteLater();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace pemo::test
