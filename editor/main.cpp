#include "editor/startup/LastWindowQuits.h"
#include "editor/startup/SplashWindow.h"
#include "platform/InterfaceFont.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pemo2.0"));
    pemo::platform::InterfaceFont::install();
    // The program ends when its last window has closed, whatever its kind.
    QApplication::setQuitOnLastWindowClosed(false);
    pemo::editor::LastWindowQuits lastWindow;
    app.installEventFilter(&lastWindow);
    pemo::editor::startEditor();
    return app.exec();
}
