#include "editor/EditorHooks.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pemo2.0"));
    pemo::editor::startEditor();
    return app.exec();
}
