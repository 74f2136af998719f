#pragma once

namespace pemo::editor {

// What the editor's main road asks of its start-up and help windows. The
// editor window and its commands call these; the start-up and help code
// defines them.

// The program's start: the splash window, which opens the editor window.
void startEditor();

// Form2.Timer41's first tick: shows the colour-mode check (Form7).
void showColourModeCheck();

// HelpCommand's window (Form10); the command sounds its beep itself.
void showHelpWindow();

// VersionCommand's window (Form6).
void showVersionWindow();

} // namespace pemo::editor
