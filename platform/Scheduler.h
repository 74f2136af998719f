#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <QTimer>
#include <optional>
#include <set>
#include <tuple>

namespace pemo::platform {

class Timer;

// Orders every timer of the process: the one due first fires first, and
// timers due at the same moment fire in the order in which they were armed.
// In the programs one precise Qt timer is started with the time left to the
// next due time; under a VirtualClock nothing runs until the clock advances.
class Scheduler final : public QObject
{
    Q_OBJECT

public:
    static Scheduler& instance();

    // Tests install a VirtualClock; nullptr returns to the steady clock.
    void useClock(Clock* clock);
    Micros now() const { return m_clock->now(); }

    std::optional<Micros> nextDue() const;

    // Fires the first due timer, if one is due now. Returns false if none was.
    bool fireOne();

    // Ends every timer at once: nothing armed fires any more.
    void disarmAll();

    int armedCount() const { return int(m_queue.size()); }

private:
    friend class Timer;
    Scheduler();

    void arm(Timer* timer, int intervalMs);
    void disarm(Timer* timer);
    void reschedule();
    void fireDueNow();

    using Key = std::tuple<Micros, std::uint64_t, Timer*>;
    std::set<Key> m_queue;
    std::uint64_t m_sequence = 0;
    SteadyClock m_steady;
    Clock* m_clock = &m_steady;
    bool m_virtual = false;
    std::optional<Micros> m_firingDue; // the due time of the tick being handled
    QTimer m_driver;
};

} // namespace pemo::platform
