// pemorun: runs the program saved at "c:\pemo" without the editor.

#include "execution/ExecutionWindow.h"
#include "platform/FileSizeSignal.h"
#include "platform/GraphicalDisplay.h"
#include "platform/InterfaceFont.h"
#include "runner/RunnerLoader.h"

#include <QApplication>

int main(int argc, char** argv)
{
    pemo::platform::FileSizeSignal::failWritesInsteadOfEnding();
    const auto app = pemo::platform::GraphicalDisplay::open(argc, argv, "pemorun");
    QApplication::setApplicationName(QStringLiteral("pemorun"));
    pemo::platform::InterfaceFont::install();

    using pemo::execution::ExecutionWindow;
    namespace RunnerLoader = pemo::runner::RunnerLoader;

    // The window is the runner's start-up object; closing it ends the runner.
    auto* window = new ExecutionWindow(pemo::execution::Variant::Runner);
    if (!RunnerLoader::loadStep(*window))
        return RunnerLoader::UnreadableProgram;
    RunnerLoader::attachStartStep(*window);
    // Its close box ends the runner, even with a notice still on the screen.
    QObject::connect(window, &QObject::destroyed, app.get(), &QApplication::quit);
    window->show();
    return QApplication::exec();
}
