#include "platform/Scheduler.h"

#include "platform/Timer.h"

#include <QPointer>
#include <QScopeGuard>
#include <algorithm>

namespace pemo::platform {

namespace {
// The Qt timer that wakes the scheduler counts whole milliseconds, so what
// falls due within half of one is taken as due now.
constexpr Micros WakeTolerance = 500;
// A timer armed by a handler counts from the moment its tick was due, not
// from the moment the handler ran, so the time a step takes does not add up
// from line to line; but never from further back than this.
constexpr Micros MostLateness = 1000;
} // namespace

Scheduler& Scheduler::instance()
{
    static Scheduler scheduler;
    return scheduler;
}

Scheduler::Scheduler()
{
    m_driver.setSingleShot(true);
    m_driver.setTimerType(Qt::PreciseTimer);
    connect(&m_driver, &QTimer::timeout, this, &Scheduler::fireDueNow);
}

void Scheduler::useClock(Clock* clock)
{
    m_clock = clock ? clock : &m_steady;
    m_virtual = clock != nullptr;
    reschedule();
}

std::optional<Micros> Scheduler::nextDue() const
{
    for (const auto& [due, sequence, timer] : m_queue) {
        if (!timer->m_running)
            return due;
    }
    return std::nullopt;
}

void Scheduler::arm(Timer* timer, int intervalMs)
{
    if (timer->m_interval != 0)
        m_queue.erase({timer->m_due, timer->m_sequence, timer});
    timer->m_interval = intervalMs;
    if (intervalMs != 0) {
        const Micros current = now();
        const Micros from = m_firingDue ? std::max(*m_firingDue, current - MostLateness) : current;
        timer->m_due = from + Micros(intervalMs) * 1000;
        timer->m_sequence = ++m_sequence;
        m_queue.insert({timer->m_due, timer->m_sequence, timer});
    }
    reschedule();
}

void Scheduler::disarm(Timer* timer)
{
    arm(timer, 0);
}

void Scheduler::disarmAll()
{
    for (const auto& [due, sequence, timer] : m_queue)
        timer->m_interval = 0;
    m_queue.clear();
    reschedule();
}

bool Scheduler::fireOne()
{
    const Micros limit = now() + (m_virtual ? 0 : WakeTolerance);
    Timer* timer = nullptr;
    for (const auto& [due, sequence, candidate] : m_queue) {
        if (due > limit)
            break;
        if (!candidate->m_running) {
            timer = candidate;
            break;
        }
    }
    if (!timer)
        return false;

    const std::optional<Micros> outer = m_firingDue;
    m_firingDue = timer->m_due;
    // Fired: it stays armed with its interval and is due again an interval
    // later, unless its handler sets the interval anew.
    arm(timer, timer->m_interval);
    QPointer<Timer> alive(timer);
    timer->m_running = true;
    // However the handler ends, the outer tick's due time comes back and the
    // timer, if it still exists, may run again.
    const auto restore = qScopeGuard([this, outer, &alive] {
        m_firingDue = outer;
        if (alive)
            alive->m_running = false;
    });
    if (timer->m_handler)
        timer->m_handler();
    reschedule();
    return true;
}

void Scheduler::fireDueNow()
{
    // Fire what is due now, but no more than the timers queued at this
    // moment, so that a timer re-armed with 1 ms waits for the next wake.
    int budget = int(m_queue.size());
    while (budget-- > 0 && fireOne()) {
    }
    reschedule();
}

void Scheduler::reschedule()
{
    if (m_virtual) {
        m_driver.stop();
        return;
    }
    const auto due = nextDue();
    if (!due) {
        m_driver.stop();
        return;
    }
    const Micros left = *due - now();
    const int ms = left <= WakeTolerance ? 0 : int((left + 500) / 1000);
    m_driver.start(ms);
}

} // namespace pemo::platform
