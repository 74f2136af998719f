#pragma once

namespace pemo::editor {

class EditorWindow;

// The save step of line k, the Timer event of Form2.Timer<k>, one piece of
// code for all 40 lines. It reads line k's text and the column counter once
// each, compares the line as a number with every entry of the encode table
// and, for the one it equals, sets pixel (counter, 1) of the canvas to the
// entry's colour; it writes the counter plus 1 back, then disarms its own
// timer and arms line k + 1's. A line text that is no number draws no pixel,
// like a number in no table: the counter still advances and the chain goes
// on. A counter text that is no number draws nothing and is left as it is
// (the user cannot reach the counter, so only a test can give it one).
namespace LineEncodeStep {

// The step's own work for line k, without the hand-over.
void encode(EditorWindow& window, int line);

// The whole step of line k = 1..39: encode, then hand over to line k + 1.
void run(EditorWindow& window, int line);

} // namespace LineEncodeStep

} // namespace pemo::editor
