// Real-time figures of the execution window on the real steady clock:
// lines per second of a looping program, lateness of a one-second wait, and
// the CPU a halted program uses.

#include "bench/support/BenchEnvironment.h"
#include "execution/ExecutionWindow.h"
#include "platform/Beep.h"
#include "platform/FixedWindows.h"
#include "platform/Scheduler.h"
#include "platform/Timer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

using pemo::execution::ExecutionWindow;
using pemo::execution::Variant;
namespace Beep = pemo::platform::Beep;
using pemo::platform::Scheduler;
using pemo::platform::showInFront;

namespace {

void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// An execution window of the editor's design, shown; line 1 runs at the first
// tick.
ExecutionWindow* openWindow()
{
    auto* window = new ExecutionWindow(Variant::Editor);
    showInFront(window);
    return window;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void loopingProgram(int seconds)
{
    // Line 1 beeps (counted), every other line does nothing and goes on.
    long passes = 0;
    Beep::setHandler([&] { ++passes; });
    auto* window = openWindow();
    for (int k = 1; k <= 40; ++k)
        window->lineBox(k)->setText(k == 1 ? "41" : "36");
    QElapsedTimer clock;
    clock.start();
    runEventsFor(seconds * 1000);
    const double elapsed = clock.nsecsElapsed() / 1e9;
    int position = 0;
    for (int k = 1; k <= 40; ++k)
        if (window->lineTimer(k)->interval() != 0)
            position = k - 1;
    const double lines = (passes - 1) * 40.0 + position + 1;
    window->close();
    std::printf("looping program: %.0f lines in %.2f s = %.1f lines/s; ideal 1000 (one a 1 ms "
                "tick); ratio %.3f (target >= 0.95)\n",
                lines, elapsed, lines / elapsed, lines / elapsed / 1000.0);
}

void secondWait(int repeats)
{
    // Line 1 waits a second (33), line 2 beeps: the beep's lateness.
    std::vector<double> lateness;
    std::chrono::steady_clock::time_point armedAt;
    Beep::setHandler([&] {
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - armedAt)
                .count();
        lateness.push_back(ms - 1000.0);
    });
    auto* window = openWindow();
    window->lineTimer(1)->setInterval(0);
    window->lineBox(2)->setText("41");
    for (int i = 0; i < repeats; ++i) {
        window->lineTimer(2)->setInterval(1000);
        armedAt = std::chrono::steady_clock::now();
        runEventsFor(1100);
    }
    window->close();
    std::sort(lateness.begin(), lateness.end());
    if (lateness.empty())
        return;
    std::printf("1000 ms wait, %zu runs: lateness median %.3f ms, worst %.3f ms (target < 2 ms)\n",
                lateness.size(), lateness[lateness.size() / 2], lateness.back());
}

void haltedProgram(int seconds)
{
    auto* window = openWindow(); // every line "0": halts at line 1
    runEventsFor(50);
    const double before = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    runEventsFor(seconds * 1000);
    const double used = cpuSeconds() - before;
    const double share = used / (clock.nsecsElapsed() / 1e9) * 100.0;
    std::printf("halted program, window open, %d timers armed: %.3f%% of a core over %d s "
                "(target < 1%%)\n",
                Scheduler::instance().armedCount(), share, seconds);
    window->close();
}

} // namespace

int main(int argc, char** argv)
{
    pemo::bench::BenchEnvironment environment;
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    loopingProgram(3);
    secondWait(8);
    haltedProgram(3);
    return 0;
}
