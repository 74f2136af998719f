// Memory over long use: the editor's run and stop commands, one after the
// other, thousands of times, given from inside the event loop as a user's
// clicks are. Each cycle opens the execution window, lets line 1 run, and
// closes the window again. Reports the heap in use and the resident memory
// every so many cycles, and whether either grows once the first caches have
// filled (fonts, styles, shaped text: the first few hundred cycles).
//
// Neither moves in a straight line, even with nothing leaking. The heap
// climbs by about 100 bytes a cycle and falls back by about 110 KB every
// 1,140 cycles or so, a bounded sawtooth; once in a run, at no fixed cycle,
// the heap steps up by about 110 KB and the resident memory by about 350 KB,
// and both stay there; and single samples of the resident memory lie a
// couple of MB high. A line fitted through that tilts by more than a small
// leak, one way or the other from run to run. What a leak does and none of
// these does is raise the low points of every stretch of the run: so the
// settled run is cut in three, the lowest sample of each third is taken, and
// the memory grows only if its low point rises by FlatBytesPerCycle a cycle
// or more from the first third to the second and again from the second to
// the third. The step that comes once raises only one of the two (and so
// would a leak that began only in the last third: that one is not told).
//   editor_memory_bench [CYCLES [EVERY]]

#include "bench/support/BenchEnvironment.h"
#include "common/CodeTable.h"
#include "editor/window/EditorCommands.h"
#include "editor/window/EditorWindow.h"
#include "editor/window/RunWindow.h"
#include "execution/ExecutionWindow.h"
#include "platform/Beep.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <malloc.h>
#include <vector>

namespace EditorCommands = pemo::editor::EditorCommands;
using pemo::editor::EditorWindow;
using pemo::execution::ExecutionWindow;

namespace {

constexpr int FewestCycles = 1000;
// A rise of this many bytes a cycle, from third to third, counts as growth:
// 1,000 more cycles would add 300 KB. Over 3,000 cycles a leak of 1 KB a
// cycle rises by about 1,100 in both; with nothing leaking one of the two
// stays under 150 (the step that comes once can lift the other to 500).
constexpr double FlatBytesPerCycle = 300;

struct Sample
{
    int cycle;
    double heapBytes;
    double residentBytes;
};

double heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

double resident()
{
    long pages = 0;
    long residentPages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &residentPages) != 2)
            residentPages = 0;
        std::fclose(statm);
    }
    return double(residentPages) * 4096;
}

// The lowest value among the samples of cycles [from, to).
double lowest(const std::vector<Sample>& samples, int from, int to, double Sample::*value)
{
    double low = std::numeric_limits<double>::infinity();
    for (const Sample& s : samples)
        if (s.cycle >= from && s.cycle < to)
            low = std::min(low, s.*value);
    return low;
}

// How the low points of one figure move over the settled run.
struct LowPoints
{
    std::array<double, 3> lows;  // the lowest sample of each third
    std::array<double, 2> rises; // bytes a cycle, from each third to the next

    // Growing only when both rises are: a leak raises every third.
    bool growing() const { return std::min(rises[0], rises[1]) >= FlatBytesPerCycle; }
};

LowPoints lowPoints(const std::vector<Sample>& samples, const std::array<int, 4>& bounds,
                    double Sample::*value)
{
    LowPoints points{};
    for (int i = 0; i < 3; ++i)
        points.lows[i] = lowest(samples, bounds[i], bounds[i + 1], value);
    for (int i = 0; i < 2; ++i)
        points.rises[i] = (points.lows[i + 1] - points.lows[i]) / (bounds[i + 1] - bounds[i]);
    return points;
}

} // namespace

int main(int argc, char** argv)
{
    pemo::bench::BenchEnvironment environment;
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    pemo::platform::Beep::setHandler([] {});
    const int cycles = argc > 1 ? std::max(std::atoi(argv[1]), FewestCycles) : 3000;
    // Each third of the settled run holds several samples.
    const int every = std::clamp(argc > 2 ? std::atoi(argv[2]) : 100, 1, cycles / 20);

    // Line 1 shows "1", line 2 pauses.
    EditorWindow& editor = *EditorWindow::showWindow();
    editor.lineField(1)->setText(QString::number(pemo::CodeTable[8].code));
    editor.lineField(2)->setText(QStringLiteral("8"));

    std::vector<Sample> samples{{0, heapInUse(), resident()}};
    int done = 0;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        ExecutionWindow* run = pemo::editor::RunWindow::current();
        if (!run) {
            EditorCommands::runCommand(editor);
            return;
        }
        if (run->displayLabel()->text().isEmpty())
            return; // line 1 has not run yet
        EditorCommands::stopCommand();
        if (++done % every == 0)
            samples.push_back({done, heapInUse(), resident()});
        if (done == cycles)
            QCoreApplication::quit();
    });
    user.start(1);
    app.exec();

    std::printf("run/stop cycles in the editor on the %s platform:\n",
                qPrintable(QGuiApplication::platformName()));
    std::printf("  %6s %10s %10s\n", "cycle", "heap KB", "RSS KB");
    const int printEvery = std::max(every, cycles / 10 / every * every);
    for (const Sample& s : samples)
        if (s.cycle % printEvery == 0 || s.cycle == 400)
            std::printf("  %6d %10.0f %10.0f\n", s.cycle, s.heapBytes / 1024,
                        s.residentBytes / 1024);
    // The settled run, from a sixth on, in three; the last third ends with
    // the last cycle.
    const int settled = cycles / 6;
    const int third = (cycles - settled) / 3;
    const std::array<int, 4> bounds{settled, settled + third, settled + 2 * third, cycles + 1};
    const LowPoints heap = lowPoints(samples, bounds, &Sample::heapBytes);
    const LowPoints rss = lowPoints(samples, bounds, &Sample::residentBytes);
    std::printf("lowest in cycles %d-%d, %d-%d, %d-%d: heap %.0f, %.0f, %.0f KB; resident %.0f, "
                "%.0f, %.0f KB\n",
                bounds[0], bounds[1] - 1, bounds[1], bounds[2] - 1, bounds[2], cycles,
                heap.lows[0] / 1024, heap.lows[1] / 1024, heap.lows[2] / 1024, rss.lows[0] / 1024,
                rss.lows[1] / 1024, rss.lows[2] / 1024);
    const bool flat = !heap.growing() && !rss.growing();
    std::printf("low points rise: heap %+.0f then %+.0f bytes a cycle, resident %+.0f then %+.0f; "
                "growing is %.0f or more in both (a leak of 1 KB a cycle rises by about 1100 in "
                "each, an execution window left undeleted by over 1 MB): %s\n",
                heap.rises[0], heap.rises[1], rss.rises[0], rss.rises[1], FlatBytesPerCycle,
                flat ? "flat" : "GROWING");
    return 0;
}
