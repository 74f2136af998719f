#include "platform/Timer.h"

#include "platform/Scheduler.h"

namespace pemo::platform {

Timer::Timer(QObject* owner, const QString& name, int designInterval) : QObject(owner)
{
    setObjectName(name);
    if (designInterval != 0)
        setInterval(designInterval);
}

Timer::~Timer()
{
    if (m_interval != 0)
        Scheduler::instance().disarm(this);
}

void Timer::setInterval(int ms)
{
    if (ms < 0)
        ms = 0;
    Scheduler::instance().arm(this, ms);
}

} // namespace pemo::platform
