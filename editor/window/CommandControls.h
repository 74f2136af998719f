#pragma once

#include <QAbstractButton>
#include <array>

class QWidget;

namespace pemo::editor {

class EditorWindow;

// The editor window's command controls: the eight picture buttons of the
// toolbar and the four menus of the menu bar, each wired to its command.
namespace CommandControls {

// The toolbar buttons on `client`, returned by number: Command1..Command8.
std::array<QAbstractButton*, 8> buildToolbar(EditorWindow& window, QWidget* client);

void buildMenus(EditorWindow& window);

} // namespace CommandControls

} // namespace pemo::editor
