#pragma once

#include <functional>

namespace pemo::platform {

// The system's standard beep: the desktop sound theme's bell, played through
// libcanberra, or the toolkit's beep where that cannot be played.
namespace Beep {

void sound();

// Tests count beeps here instead of hearing them; an empty function
// restores the real beep.
void setHandler(std::function<void()> handler);

} // namespace Beep

} // namespace pemo::platform
