#pragma once

#include <QFont>

namespace pemo::editor {

// The one font of the start-up and help windows' texts. Their boxes were laid
// out for a compact Japanese interface font of 9 points; the CJK font the
// set-up installs is wider, so it is narrowed a little to keep every text in
// its box on one line where it was meant to be.
class WindowFont final
{
public:
    static constexpr int PointSize = 9;
    static constexpr int Stretch = 90; // per cent of the normal width

    static QFont get();
};

} // namespace pemo::editor
