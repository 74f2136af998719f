#pragma once

#include <QFont>

namespace pemo::platform {

// The user-interface font of both programs, which every text uses: no control
// has a font of its own. The windows were laid out for a compact Japanese
// interface font of 9 points; the CJK font the set-up installs is wider, so it
// is narrowed a little to keep every text in its box.
namespace InterfaceFont {

inline constexpr int PointSize = 9;
inline constexpr int Stretch = 90; // per cent of the normal width

QFont get();

// Makes it the application's default font.
void install();

} // namespace InterfaceFont

} // namespace pemo::platform
