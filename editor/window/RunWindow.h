#pragma once

#include "execution/ExecutionWindow.h"

namespace pemo::editor {

// The editor's one execution window, which its run and stop commands open
// and close.
namespace RunWindow {

// The open execution window, or nullptr when none is open.
execution::ExecutionWindow* current();
// Shows the execution window: created in its design state when none is open
// (line 1 then runs at the first tick), otherwise brought to the front with
// every timer as it is. A new window is made with the arguments given.
execution::ExecutionWindow* showWindow(execution::Variant variant = execution::Variant::Editor,
                                       const QIcon& icon = {});
// Closes the execution window if one is open.
void closeWindow();

} // namespace RunWindow

} // namespace pemo::editor
