#pragma once

namespace pemo::execution {
class ExecutionWindow;
}

namespace pemo::runner {

// The runner's start-up. The program picture at "c:\pemo" is read twice:
// once when the window loads (it then shows the picture at its top-left
// corner) and again at the first tick of Form5.Timer41, which then starts
// line 1; the values that run are those of the second read.
namespace RunnerLoader {

// RunnerLoadStep, the window's Load: paints the picture display black,
// loads the picture named by Form5.Text62 into it and decodes pixels
// (1, 1) .. (41, 1) into the line store and the size field. When the file
// is missing or no readable picture it tells the user and returns false:
// the window must then not be shown.
bool loadStep(execution::ExecutionWindow& window);

// Gives Form5.Timer41 its step, RunnerStartStep: the same read from
// Form5.Text63, then Timer41 disarmed for good and line 1 armed. A file
// that has gone or been damaged since the first read ends the runner with
// status 1 after telling the user; no line runs.
void attachStartStep(execution::ExecutionWindow& window);

// The exit status of a runner that could not read its program.
inline constexpr int UnreadableProgram = 1;

} // namespace RunnerLoader

} // namespace pemo::runner
