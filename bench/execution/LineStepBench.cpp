// The cost of one line step, measured in-process.

#include "bench/support/BenchEnvironment.h"
#include "execution/ExecutionWindow.h"
#include "execution/LineStep.h"
#include "platform/Scheduler.h"
#include "platform/Timer.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using pemo::execution::ExecutionWindow;
namespace LineExecuteStep = pemo::execution::LineExecuteStep;

namespace {

void runLine(benchmark::State& state, const char* text, int line)
{
    ExecutionWindow window;
    window.lineBox(line)->setText(QString::fromLatin1(text));
    for (auto _ : state)
        LineExecuteStep::run(window, line);
    state.SetLabel(text);
}

void BM_LineStepNoEffect(benchmark::State& state)
{
    runLine(state, "36", 7);
}
void BM_LineStepCharacter(benchmark::State& state)
{
    runLine(state, "2072", 7);
}
void BM_LineStepJumpButton(benchmark::State& state)
{
    runLine(state, "12568", 7);
}
void BM_LineStepWithSizePrologue(benchmark::State& state)
{
    runLine(state, "36", 1);
}
void BM_LineStepNoNumber(benchmark::State& state)
{
    runLine(state, "abc", 7);
}

} // namespace

BENCHMARK(BM_LineStepNoEffect);
BENCHMARK(BM_LineStepCharacter);
BENCHMARK(BM_LineStepJumpButton);
BENCHMARK(BM_LineStepWithSizePrologue);
BENCHMARK(BM_LineStepNoNumber);

int main(int argc, char** argv)
{
    pemo::bench::BenchEnvironment environment;
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::printf("Target: one line step under 2 us (2000 ns).\n");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
