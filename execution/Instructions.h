#pragma once

#include "common/CodeTable.h"

namespace pemo::execution {

class ExecutionWindow;

enum class Outcome
{
    GoOn,
    WindowClosed, // EndProgram closed the window: the step does nothing more
};

// Performs the effect of one row of the code table for a code on `line`.
// Only the timing codes touch a timer, and only the next line's.
Outcome perform(const CodeRow& row, ExecutionWindow& window, int line);

} // namespace pemo::execution
