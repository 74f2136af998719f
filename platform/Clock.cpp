#include "platform/Clock.h"

#include "platform/Scheduler.h"

namespace pemo::platform {

Micros SteadyClock::now() const
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void VirtualClock::advance(std::int64_t ms)
{
    advanceMicros(ms * 1000);
}

void VirtualClock::advanceMicros(Micros us)
{
    const Micros target = m_now + us;
    Scheduler& scheduler = Scheduler::instance();
    while (true) {
        const auto due = scheduler.nextDue();
        if (!due || *due > target)
            break;
        if (*due > m_now)
            m_now = *due;
        if (!scheduler.fireOne())
            break;
    }
    if (target > m_now)
        m_now = target;
}

} // namespace pemo::platform
