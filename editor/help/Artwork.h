#pragma once

#include <QIcon>
#include <QImage>

namespace pemo::editor {

// The editor's own pictures, drawn in code: the logo of the splash, help and
// version windows, and the application icon.
namespace Artwork {

inline constexpr int LogoWidth = 300;
inline constexpr int LogoHeight = 197;

// The logo: the word PEMO built of coloured squares, like the pixels of a
// saved program, over a row of program pixels; 300 x 197 on white.
QImage logo();

// The application icon: a block letter P of coloured squares on a white
// tile, in the sizes a desktop asks for.
QIcon applicationIcon();
QImage iconImage(int size);

} // namespace Artwork

} // namespace pemo::editor
