#pragma once

#include <QColor>
#include <QWidget>

namespace pemo::platform {

// The program's windows are fixed windows: placed and sized by their client
// area in twips, not resizable, with a caption and a close box; closing one
// ends it with its timers. Here is what they share.

// The system's colour for the text of a title bar, which most windows use as
// their background: white in the standard colour scheme.
QColor titleBarTextColour();

// Gives a window or control the title-bar text colour as its background.
void useTitleBarTextBackground(QWidget* widget);

// The name of a control of a family: controlName("Text", 41) is "Text41".
QString controlName(const char* kind, int number);

// Places a top-level window's client area at (left, top) with the given size,
// all in twips, and fixes that size: the user cannot resize the window.
void placeFixedWindow(QWidget* window, int left, int top, int width, int height);

// A main window with a caption and a close box, no minimise or maximise
// button, with a task-bar button of its own.
void makeFixedWindow(QWidget* window);

// A small secondary window: caption and close box only, not in the task bar.
// Like a main window, it keeps the program running while it is open.
void makeFixedToolWindow(QWidget* window);

// Gives a window the lifetime of the windows here: closing it, by code or by
// its close box, runs no handler, ends every timer it owns at once and
// destroys it with its controls.
void endWithClose(QWidget* window);

// True once the window has been closed (it may not be destroyed yet).
bool isClosed(const QWidget* window);

// Shows a window modelessly and brings it to the front. A tool window has no
// owner: the window manager stacks it as any other, so the editor comes in
// front of it when clicked, and keeps it out of the task bar.
void showInFront(QWidget* window);

} // namespace pemo::platform
