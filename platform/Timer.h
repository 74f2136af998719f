#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <functional>

namespace pemo::platform {

// A timer with the semantics of the windows' timers: `Interval` in
// milliseconds, 0 disarms, any other value arms it to fire that long after it
// was set and again every as long. Setting an interval, even the one it holds,
// starts the count afresh. It holds at most one pending run, fires only
// between event handlers, and ends with the window that owns it.
class Timer final : public QObject
{
    Q_OBJECT

public:
    explicit Timer(QObject* owner, const QString& name = {}, int designInterval = 0);
    ~Timer() override;

    int interval() const { return m_interval; }
    void setInterval(int ms);

    void setHandler(std::function<void()> handler) { m_handler = std::move(handler); }

private:
    friend class Scheduler;

    int m_interval = 0;
    bool m_running = false;
    Micros m_due = 0;
    std::uint64_t m_sequence = 0;
    std::function<void()> m_handler;
};

} // namespace pemo::platform
