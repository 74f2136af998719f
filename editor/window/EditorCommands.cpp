#include "editor/window/EditorCommands.h"

#include "editor/dialogs/ConfirmExitDialog.h"
#include "editor/dialogs/ConfirmNewDialog.h"
#include "editor/dialogs/ConfirmOpenDialog.h"
#include "editor/dialogs/WindowSizeDialog.h"
#include "editor/help/Artwork.h"
#include "editor/help/HelpWindow.h"
#include "editor/help/VersionWindow.h"
#include "editor/window/EditorWindow.h"
#include "editor/window/RunWindow.h"
#include "platform/Beep.h"

#include <QLineEdit>

namespace pemo::editor {

void EditorCommands::newCommand()
{
    ConfirmNewDialog::showWindow();
}

void EditorCommands::saveCommand(EditorWindow& window, int slot)
{
    window.fileRequests().ask(FileRequests::Kind::Save, slot);
}

void EditorCommands::openCommand(int slot)
{
    ConfirmOpenDialog::showForSlot(QString::number(slot));
}

void EditorCommands::exitCommand()
{
    ConfirmExitDialog::showWindow();
}

void EditorCommands::runCommand(EditorWindow& window)
{
    execution::ExecutionWindow* run =
        RunWindow::showWindow(execution::Variant::Editor, Artwork::applicationIcon());
    for (int k = 1; k <= 40; ++k)
        run->lineBox(k)->setText(window.lineField(k)->text());
    run->sizeField()->setText(window.sizeCode()->text());
}

void EditorCommands::stopCommand()
{
    RunWindow::closeWindow();
}

void EditorCommands::windowSizeCommand()
{
    WindowSizeDialog::showWindow();
}

void EditorCommands::versionCommand()
{
    VersionWindow::showWindow();
}

void EditorCommands::helpCommand()
{
    HelpWindow::showWindow();
    platform::Beep::sound();
}

} // namespace pemo::editor
