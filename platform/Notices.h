#pragma once

#include <QString>
#include <functional>

namespace pemo::platform {

// Notices to the user: modal message boxes titled "velquarro pemo2.0" with one
// OK button and no icon. Timers go on firing while one is shown.
namespace Notices {

const QString& title();

// Shows the notice and returns once the user has closed it.
void inform(const QString& text);

// Shows the notice once the current handler has returned, for a step that
// must not wait on the user.
void informLater(const QString& text);

// Tests answer notices here: the handler gets each text instead of a box
// (at once, for both kinds). An empty function restores the real boxes.
void setHandler(std::function<void(const QString&)> handler);

} // namespace Notices

} // namespace pemo::platform
