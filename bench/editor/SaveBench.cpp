// The time from the save command to the program file on disk, on the real
// steady clock: 40 save steps and the SaveFinisher, one a tick, so the floor
// is 41 ticks of 1 ms. Also the cost of one save step and of one whole write
// of the canvas, measured in-process.

#include "bench/support/BenchEnvironment.h"
#include "common/CodeTable.h"
#include "editor/file/LineEncodeStep.h"
#include "editor/file/ProgramCanvas.h"
#include "editor/file/SaveFinisher.h"
#include "editor/window/EditorCommands.h"
#include "editor/window/EditorWindow.h"
#include "platform/Notices.h"
#include "platform/Timer.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <chrono>

namespace EditorCommands = pemo::editor::EditorCommands;
using pemo::editor::EditorWindow;

namespace {

constexpr double FloorMs = 41;

EditorWindow& editorWithProgram()
{
    EditorWindow& w = *EditorWindow::showWindow();
    for (int k = 1; k <= 40; ++k)
        w.lineField(k)->setText(QString::number(pemo::CodeTable[k * 3].code));
    return w;
}

// Waits on the event loop until the save under way has written its file.
void waitForTheFile(EditorWindow& w)
{
    while (w.fileRequests().saveRuns())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void BM_SaveCommandToFileOnDisk(benchmark::State& state)
{
    EditorWindow& w = editorWithProgram();
    double totalMs = 0;
    double worstMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        EditorCommands::saveCommand(w, 1);
        waitForTheFile(w);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        state.SetIterationTime(ms / 1000);
        totalMs += ms;
        worstMs = std::max(worstMs, ms);
    }
    const double meanMs = totalMs / double(state.iterations());
    state.counters["mean_ms"] = meanMs;
    state.counters["worst_ms"] = worstMs;
    state.counters["floor_ms"] = FloorMs;
    state.counters["over_floor"] = meanMs / FloorMs;
}

void BM_OneSaveStep(benchmark::State& state)
{
    EditorWindow& w = editorWithProgram();
    for (auto _ : state) {
        w.columnCounter()->setText(QStringLiteral("7"));
        pemo::editor::LineEncodeStep::run(w, 7);
    }
    w.saveTimer(8)->setInterval(0);
}

void BM_SaveFinisherWrite(benchmark::State& state)
{
    EditorWindow& w = editorWithProgram();
    for (auto _ : state)
        pemo::editor::SaveFinisher::run(w);
}

} // namespace

BENCHMARK(BM_SaveCommandToFileOnDisk)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);
BENCHMARK(BM_OneSaveStep);
BENCHMARK(BM_SaveFinisherWrite)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    pemo::bench::BenchEnvironment environment;
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    // "保存しました。" is answered at once, so only the save itself is timed.
    pemo::platform::Notices::setHandler([](const QString&) {});
    benchmark::Initialize(&argc, argv);
    std::printf("Floor: 41 ticks of 1 ms (40 save steps and the file write) = %.0f ms from the "
                "save command to the file on disk.\n",
                FloorMs);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const QString file = environment.driveCFile(QStringLiteral("pemoデータ"));
    std::printf("File: %s (%lld bytes)\n", qPrintable(file), QFileInfo(file).size());
    return 0;
}
