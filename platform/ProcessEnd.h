#pragma once

#include <functional>

namespace pemo::platform {

// Ends the whole process at once: no further handler of any window runs.
namespace ProcessEnd {

[[noreturn]] void now(int exitCode);

// The slot of a button or menu item whose click ends the process:
// connect(button, &QPushButton::clicked, ProcessEnd::slot(0)).
std::function<void()> slot(int exitCode);

// Tests record the end here instead; the handler must stop what the end
// stops (the scheduler's timers are disarmed before it is called).
void setHandler(std::function<void(int)> handler);

} // namespace ProcessEnd

// Thrown out of now() once a test's handler has recorded the end, so that the
// code after the call runs no more, as in a real end. It unwinds to the test
// that advanced the clock, or to the slot() in which the end was called: Qt's
// own dispatch of signals and events must never see it.
struct ProcessEnded
{
    int exitCode;
};

} // namespace pemo::platform
