#pragma once

#include <chrono>
#include <cstdint>

namespace pemo::platform {

// Microseconds on a steady time line; only differences mean anything.
using Micros = std::int64_t;

class Clock
{
public:
    virtual ~Clock() = default;
    virtual Micros now() const = 0;
};

// The real steady clock of the machine.
class SteadyClock final : public Clock
{
public:
    Micros now() const override;
};

// Time that moves only when told to: tests advance it, and every timer that
// falls due on the way fires in order, so a one-minute wait costs no minute.
class VirtualClock final : public Clock
{
public:
    Micros now() const override { return m_now; }

    // Moves time on by `ms` milliseconds, firing every timer due on the way.
    // May be called from inside a timer's handler (a modal notice in a test).
    void advance(std::int64_t ms);
    void advanceMicros(Micros us);

private:
    Micros m_now = 0;
};

} // namespace pemo::platform
