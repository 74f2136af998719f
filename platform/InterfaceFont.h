#pragma once

#include <QFont>

namespace pemo::platform {

// The user-interface font of both programs, which every text uses: no control
// has a font of its own. The windows were laid out for a compact Japanese
// interface font of 9 points; the CJK font the set-up installs is wider, so it
// is narrowed a little to keep every text in its box.
class InterfaceFont final
{
public:
    static constexpr int PointSize = 9;
    static constexpr int Stretch = 90; // per cent of the normal width

    static QFont get();

    // Makes it the application's default font.
    static void install();
};

} // namespace pemo::platform
