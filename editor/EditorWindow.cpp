#include "editor/EditorWindow.h"

#include "platform/FormSlot.h"
#include "platform/Windows.h"

namespace pemo::editor {

namespace {
platform::FormSlot<EditorWindow>& slot()
{
    static platform::FormSlot<EditorWindow> theSlot;
    return theSlot;
}
} // namespace

EditorWindow::EditorWindow()
{
    setObjectName(QStringLiteral("Form2"));
    platform::endWithClose(this);
}

EditorWindow::~EditorWindow() = default;

EditorWindow* EditorWindow::showWindow()
{
    return slot().show();
}

EditorWindow* EditorWindow::current()
{
    return slot().get();
}

} // namespace pemo::editor
