#include "tests/editor/EditorFixture.h"

#include "editor/dialogs/ConfirmOpenDialog.h"
#include "editor/window/EditorCommands.h"

#include <QPushButton>

namespace pemo::test {

void EditorFixture::confirmOpen(int slot)
{
    editor::EditorCommands::openCommand(slot);
    editor::ConfirmOpenDialog* dialog = editor::ConfirmOpenDialog::current();
    ASSERT_NE(dialog, nullptr);
    dialog->yesButton()->click();
}

void EditorFixture::save(Editor& w, int slot)
{
    editor::EditorCommands::saveCommand(w, slot);
}

} // namespace pemo::test
