#include "tests/support/TestEnvironment.h"

#include "platform/Beep.h"
#include "platform/Notices.h"
#include "platform/ProcessEnd.h"
#include "platform/Scheduler.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

namespace pemo::test {

TestEnvironment& TestEnvironment::get()
{
    static TestEnvironment environment;
    return environment;
}

TestEnvironment::TestEnvironment()
{
    platform::Scheduler::instance().useClock(&m_clock);
    platform::Notices::setHandler([this](const QString& text) {
        notices << text;
        if (whileNoticeOpen)
            whileNoticeOpen(text);
    });
    platform::Beep::setHandler([this] { ++beeps; });
    platform::ProcessEnd::setHandler([this](int code) { processEnds << code; });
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
