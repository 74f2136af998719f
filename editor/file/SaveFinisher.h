#pragma once

namespace pemo::editor {

class EditorWindow;

// The Timer event of Form2.Timer42, the end of every save: it draws the size
// pixel for a size code of 8, 16 or 24, writes the canvas as a 24-bit bitmap
// to the program path's real file and disarms its timer, so the file is
// written once. The file is written whole through a temporary file, so a
// failed write leaves the earlier file as it was; the user is then told that
// the program was not saved and where it was to go. Then the first held
// save or open starts.
namespace SaveFinisher {

void run(EditorWindow& window);

} // namespace SaveFinisher

} // namespace pemo::editor
