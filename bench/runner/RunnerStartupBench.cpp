// The runner's start-up as pemorun does it, timed from the start of main():
// to line 1 running (line 1 beeps, the beep is timed), then the rest of the
// process for a program that ends on line 1 is timed from outside by
// scripts/bench.sh.

#include "bench/support/BenchEnvironment.h"
#include "common/ProgramPicture.h"
#include "execution/ExecutionWindow.h"
#include "platform/Beep.h"
#include "platform/DriveC.h"
#include "runner/RunnerLoader.h"
#include "tests/support/ProgramPictures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    // The bench's program goes to a drive c: of its own, never the user's.
    pemo::bench::BenchEnvironment environment;
    QApplication app(argc, argv);

    pemo::platform::DriveC::make();
    if (!pemo::picture::savePicture(pemo::test::programPicture({41}, 16),
                                    pemo::platform::DriveC::resolve("c:\\pemo"))
             .ok()) {
        std::fprintf(stderr, "runner start-up: the bench's program file could not be written\n");
        return 1;
    }
    const qint64 written = sinceStart.nsecsElapsed();

    pemo::platform::Beep::setHandler([&] {
        std::printf("runner start-up: line 1 runs %.2f ms after main() began (%.2f ms of it "
                    "writing the bench's program file)\n",
                    (sinceStart.nsecsElapsed()) / 1e6, written / 1e6);
        QApplication::quit();
    });
    auto* window = new pemo::execution::ExecutionWindow(pemo::execution::Variant::Runner);
    if (!pemo::runner::RunnerLoader::loadStep(*window))
        return 1;
    pemo::runner::RunnerLoader::attachStartStep(*window);
    window->show();
    return QApplication::exec();
}
