#pragma once

#include <QApplication>
#include <memory>

namespace pemo::platform {

// Both programs show windows, so both need a graphical display.
namespace GraphicalDisplay {

// The exit status of a program that found no display to show its windows on.
inline constexpr int Missing = 1;

// Makes the program's application on the graphical display. When Qt can
// open none (DISPLAY unset, a server that is not there, a platform that
// does not start), it says so on stderr, under the name `program`, and
// ends the process with status Missing, in place of Qt's abort. What Qt
// reports while the application is made is passed on when it succeeds.
std::unique_ptr<QApplication> open(int& argc, char** argv, const char* program);

} // namespace GraphicalDisplay

} // namespace pemo::platform
