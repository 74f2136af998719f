#pragma once

#include <functional>

namespace pemo::platform {

// Ends the whole process at once: no further handler of any window runs.
class ProcessEnd
{
public:
    [[noreturn]] static void now(int exitCode);

    // Tests record the end here instead; the handler must stop what the end
    // stops (the scheduler's timers are disarmed before it is called).
    static void setHandler(std::function<void(int)> handler);
};

// Thrown out of ProcessEnd::now() when a test's handler has recorded the end,
// so that the code after the call runs no more, as in a real end.
struct ProcessEnded
{
    int exitCode;
};

} // namespace pemo::platform
