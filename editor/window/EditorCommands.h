#pragma once

namespace pemo::editor {

class EditorWindow;

// The editor's commands: the click handlers of its toolbar buttons and menu
// items. A button and the menu item of the same command run the same code.
// Each command only shows or closes a window or arms a timer; the work is
// done there.
namespace EditorCommands {

// Shows the confirm-New dialog Form3.
void newCommand();
// Arms the save chain and sets the program path to the slot's (held while
// the window is busy with its file).
void saveCommand(EditorWindow& window, int slot);
// Writes the slot number into Form9.Text1 and shows Form9.
void openCommand(int slot);
// Shows the confirm-Exit dialog Form4.
void exitCommand();
// Shows the execution window, then copies the 40 lines and the size code
// into it, as text.
void runCommand(EditorWindow& window);
// Closes the execution window, if one is open.
void stopCommand();
// Shows the size dialog Form8.
void windowSizeCommand();
// Shows the version window.
void versionCommand();
// Shows the help window and sounds the beep, once for every command.
void helpCommand();

} // namespace EditorCommands

} // namespace pemo::editor
