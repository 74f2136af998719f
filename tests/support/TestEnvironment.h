#pragma once

#include "platform/Clock.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace pemo::test {

// What every test process gets: a QApplication on the offscreen platform, a
// virtual clock driving every timer, a private drive c: folder, and the
// notices, beeps and process ends recorded instead of shown, heard or done.
class TestEnvironment
{
public:
    static TestEnvironment& get();

    platform::VirtualClock& clock() { return m_clock; }

    // Moves virtual time on by `ms`, firing every timer due on the way. As the
    // event loop does between two ticks, what was posted before and after each
    // tick (repaints, queued calls, the deletion of closed windows) is
    // delivered before the next one. May be called from inside a handler (a
    // notice in a test), as a modal notice's own event loop would run.
    void advance(int ms);

    // Drive c: of this test: a fresh empty folder for every test.
    QString driveC() const;
    QString driveCFile(const QString& name) const;

    QStringList notices;
    int beeps = 0;
    QList<int> processEnds;

    // Called by the listener before every test: fresh folder, empty records,
    // every window of the last test closed and destroyed, no timer armed.
    void reset();

    // Lets the notice handler answer with an action, run while the notice is
    // "open" (for example advancing the clock behind it).
    std::function<void(const QString&)> whileNoticeOpen;

    // Records notices in `notices` instead of showing them, as every test
    // starts; for a test that has let the real boxes show.
    void recordNotices();

private:
    TestEnvironment();
    platform::VirtualClock m_clock;
    std::unique_ptr<QTemporaryDir> m_drive;
};

// Runs the scheduler on another clock for as long as it lives, then on the
// test environment's virtual clock again, however the test ends.
class ScopedClock final
{
public:
    explicit ScopedClock(platform::Clock& clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
};

// Moves the virtual clock on by `ms` milliseconds: every timer due on the way
// fires, and what the handlers post is delivered.
inline void tick(int ms = 1)
{
    TestEnvironment::get().advance(ms);
}

// Delivers what has been posted, deferred deletes included, as the event
// loop does once a handler has returned.
void deliverPostedEvents();

// Closes and destroys every top-level window (deferred deletes included).
void closeAllWindows();

} // namespace pemo::test
