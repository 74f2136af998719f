#pragma once

namespace pemo::execution {

class ExecutionWindow;

// LineExecuteStep k, the Timer event of line k's timer, one piece of code for
// all 40 lines: line 1 first applies the window size; then the line's text is
// read once, the one code it equals performs its effect, a value above the
// continue threshold arms the next line for the next tick, and the line
// disarms its own timer. A text that is no number selects no code and does
// not continue: the chain stops at that line.
namespace LineExecuteStep {

void run(ExecutionWindow& window, int line);

} // namespace LineExecuteStep

// SizePrologue: at every run of line 1, the size field read as a number: 8
// gives the window an outer size of 7500 x 4500 twips, 16 one of 8500 x 6500,
// 24 maximises it; any other value, or a text that is no number, changes
// nothing. A maximised window stays maximised when given 8 or 16.
namespace SizePrologue {

void run(ExecutionWindow& window);

} // namespace SizePrologue

} // namespace pemo::execution
