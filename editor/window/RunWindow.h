#pragma once

#include "execution/ExecutionWindow.h"
#include "platform/OneWindow.h"

namespace pemo::editor {

// The editor's one execution window, which its run and stop commands open
// and close: created in its design state when none is open (line 1 then runs
// at the first tick), otherwise brought to the front with every timer as it
// is.
using RunWindow = platform::OneWindow<execution::ExecutionWindow>;

} // namespace pemo::editor
