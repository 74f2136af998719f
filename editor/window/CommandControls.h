#pragma once

#include <QAbstractButton>
#include <array>

class QWidget;

namespace pemo::editor {

class EditorWindow;

// The editor window's command controls: the eight picture buttons of the
// toolbar and the four menus of the menu bar, each wired to its command.
class CommandControls
{
public:
    // The toolbar buttons on `client`, returned by number: Command1..Command8.
    static std::array<QAbstractButton*, 8> buildToolbar(EditorWindow& window, QWidget* client);

    static void buildMenus(EditorWindow& window);
};

} // namespace pemo::editor
