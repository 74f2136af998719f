// Memory over long use: the editor's run and stop commands, one after the
// other, thousands of times, given from inside the event loop as a user's
// clicks are. Each cycle opens the execution window, lets line 1 run, and
// closes the window again. Reports the heap in use and the resident memory
// every so many cycles, and how much each grows a cycle over the second half
// of the run, once Qt's caches and the allocator have settled, against flat.
// (The first few hundred cycles fill caches: fonts, styles, shaped text.)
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
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <vector>

namespace EditorCommands = pemo::editor::EditorCommands;
using pemo::editor::EditorWindow;
using pemo::execution::ExecutionWindow;

namespace {

constexpr int FewestCycles = 1000;
// Growth under this many bytes a cycle counts as flat: 1,000 more cycles
// would add less than 100 KB.
constexpr double FlatBytesPerCycle = 100;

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

// Least-squares growth a cycle of the samples from `from` cycles on.
double slope(const std::vector<Sample>& samples, int from, double Sample::*value)
{
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const Sample& s : samples) {
        if (s.cycle < from)
            continue;
        n += 1;
        sx += s.cycle;
        sy += s.*value;
        sxx += double(s.cycle) * s.cycle;
        sxy += s.cycle * (s.*value);
    }
    const double d = n * sxx - sx * sx;
    return d == 0 ? 0 : (n * sxy - sx * sy) / d;
}

} // namespace

int main(int argc, char** argv)
{
    pemo::bench::BenchEnvironment environment;
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    pemo::platform::Beep::setHandler([] {});
    const int cycles = argc > 1 ? std::max(std::atoi(argv[1]), FewestCycles) : 3000;
    const int every = argc > 2 ? std::max(std::atoi(argv[2]), 1) : 100;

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
    const int settled = cycles / 2;
    const double heapGrowth = slope(samples, settled, &Sample::heapBytes);
    const double residentGrowth = slope(samples, settled, &Sample::residentBytes);
    const bool flat = heapGrowth < FlatBytesPerCycle && residentGrowth < FlatBytesPerCycle;
    std::printf("cycles %d to %d: heap %+.0f bytes a cycle, resident %+.0f bytes a cycle; flat is "
                "under %.0f bytes a cycle (an execution window left undeleted adds over 1 MB a "
                "cycle; the growth once measured by hand was about 3 KB): %s\n",
                settled, cycles, heapGrowth, residentGrowth, FlatBytesPerCycle,
                flat ? "flat" : "GROWING");
    return 0;
}
