#pragma once

#include <QByteArray>
#include <xcb/xcb.h>

// The program's own connection to an X11 display, for what the toolkit does
// not tell the window manager itself.
namespace pemo::platform::X11 {

// The toolkit's connection; none off an X11 display.
xcb_connection_t* connection();

// The atom of this name on `connection` (XCB_ATOM_NONE if it cannot be had).
xcb_atom_t atomNamed(xcb_connection_t* connection, const QByteArray& name);

} // namespace pemo::platform::X11
