#include "editor/startup/ColourModeDialog.h"
#include "editor/startup/SplashWindow.h"
#include "platform/FileSizeSignal.h"
#include "platform/GraphicalDisplay.h"
#include "platform/InterfaceFont.h"

#include <QApplication>

int main(int argc, char** argv)
{
    pemo::platform::FileSizeSignal::failWritesInsteadOfEnding();
    const auto app = pemo::platform::GraphicalDisplay::open(argc, argv, "pemo2.0");
    QApplication::setApplicationName(QStringLiteral("pemo2.0"));
    if (!pemo::editor::ColourModeDialog::displayCanShowTheEditor())
        return pemo::editor::ColourModeDialog::UnpaintedDisplay;
    pemo::platform::InterfaceFont::install();
    // The program ends once its last window has closed, dialogs included.
    pemo::editor::startEditor();
    return QApplication::exec();
}
