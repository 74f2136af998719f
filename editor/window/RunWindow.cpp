#include "editor/window/RunWindow.h"

#include "platform/FormSlot.h"

namespace pemo::editor::RunWindow {

namespace {

platform::FormSlot<execution::ExecutionWindow>& slot()
{
    static platform::FormSlot<execution::ExecutionWindow> theSlot;
    return theSlot;
}

} // namespace

execution::ExecutionWindow* current()
{
    return slot().get();
}

execution::ExecutionWindow* showWindow(execution::Variant variant, const QIcon& icon)
{
    return slot().show(variant, icon);
}

void closeWindow()
{
    slot().close();
}

} // namespace pemo::editor::RunWindow
