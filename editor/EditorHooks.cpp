#include "editor/EditorHooks.h"

#include "editor/Artwork.h"
#include "editor/ColourModeDialog.h"
#include "editor/HelpWindow.h"
#include "editor/SplashWindow.h"
#include "editor/VersionWindow.h"

#include <QApplication>

namespace pemo::editor {

void startEditor()
{
    QApplication::setWindowIcon(Artwork::applicationIcon());
    SplashWindow::showWindow();
}

void showColourModeCheck()
{
    ColourModeDialog::showWindow();
}

void showHelpWindow()
{
    HelpWindow::showWindow();
}

void showVersionWindow()
{
    VersionWindow::showWindow();
}

} // namespace pemo::editor
