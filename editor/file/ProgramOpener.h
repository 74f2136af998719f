#pragma once

namespace pemo::editor {

class EditorWindow;

// The Timer event of Form2.Timer43: loads the picture at the program path's
// real file into the canvas, which takes its size, writes the decimal text of
// pixels (1, 1) .. (40, 1) into the 40 line fields and that of (41, 1) into
// the size code box, and disarms its timer. A file that is missing, cannot be
// read or is no readable picture changes no field, no size code and not the
// canvas: the timer is disarmed and the user is told which file it was. So
// does a picture too large to be a program: one whose saved file would be
// larger than an open reads. Then the first held save or open starts.
namespace ProgramOpener {

void run(EditorWindow& window);

} // namespace ProgramOpener

} // namespace pemo::editor
