#include "tests/execution/ExecutionFixture.h"
#include "tests/support/RealPrograms.h"
#include "tests/support/Screenshots.h"
#include "tests/support/WindowManager.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QElapsedTimer>
#include <QTest>

using namespace pemo;
using namespace pemo::test;

using ExecutionScreens = ExecutionFixture;

TEST_F(ExecutionScreens, DesignStateAndAfterACharacterAButtonAndAPicture)
{
    Window& w = open();
    const QImage design = grabOnScreen(&w);
    ASSERT_FALSE(design.isNull());
    saveScreenshot(design, "execution-window-design");
    const QPoint client = w.mapToGlobal(QPoint(0, 0)) - w.frameGeometry().topLeft();
    const QRect labelArea = w.displayLabel()->geometry().translated(client);
    const QRect buttonArea = w.jumpButton(15)->geometry().translated(client);
    EXPECT_EQ(shareNotOf(design, labelArea, Qt::white), 0.0) << "an empty white window";
    EXPECT_EQ(shareNotOf(design, buttonArea, Qt::white), 0.0);

    putPicture("7.bmp", {120, 40}, QColor(200, 30, 30));
    // ShowCharacter "P", ShowJumpButton 15, ShowPicture 7, Pause.
    for (const auto& [line, text] : {std::pair{1, "2072"}, {2, "8456"}, {3, "25352"}, {4, "8"}})
        setLine(w, line, text);
    tick(4);
    ASSERT_EQ(w.displayLabel()->text(), "P");
    const QImage running = grabOnScreen(&w);
    saveScreenshot(running, "execution-window-running");
    EXPECT_GT(shareNotOf(running, labelArea, Qt::white), 0.02) << "the character shows";
    EXPECT_GT(shareNotOf(running, buttonArea, Qt::white), 0.3) << "button 15 shows";
    EXPECT_EQ(QColor(running.pixel(client + QPoint(60, 20))), QColor(200, 30, 30))
        << "the picture shows at the top-left corner";
}

namespace {

const std::vector<const char*> Loops(40, "36"); // no code, above 35: on to the next line
const std::vector<const char*> Halts{"0"};

// The window's outer size as the window manager holds it, once it has
// framed the window.
QSize outerOnScreen(const QWidget& window)
{
    return WindowManager::outerSize(window.winId());
}

// Lets the program run, and the window manager answer, until the window has
// this outer size on the screen or `ms` have passed; whether it has.
bool runUntilTheOuterSizeIs(const QWidget& window, QSize outer, int ms = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (outerOnScreen(window) != outer && clock.elapsed() < ms) {
        tick(10);
        letTheDisplaySettle(10);
    }
    return outerOnScreen(window) == outer;
}

// The window manager's own resizing: a drag on the grip at the bottom right
// corner of the frame.
void dragToResize(const QWidget& window)
{
    const QRect client = WindowManager::clientArea(window.winId());
    const QMargins frame = WindowManager::frame(window.winId());
    const QPoint grip = client.bottomRight() + QPoint(frame.right(), frame.bottom()) -
                        QPoint(qMin(frame.right(), 2), qMin(frame.bottom(), 1));
    QStringList steps{"mousemove", "--sync", QString::number(grip.x()), QString::number(grip.y()),
                      "mousedown", "1"};
    const QStringList move =
        QStringLiteral("sleep 0.1 mousemove_relative --sync 30 20").split(u' ');
    steps << move << move << QStringLiteral("sleep 0.1 mouseup 1").split(u' ');
    xdotool(steps);
}

} // namespace

// Sizes 8 and 16 from a window just shown, line 1 within the first tick,
// before the window manager has framed the window: the outer size comes out
// right once it has, and stays so while the program halts or loops.
TEST_F(ExecutionScreens, TheOuterSizeHoldsWithTheRealFrame)
{
    const struct
    {
        const char* size;
        QSize outer;
    } sizes[] = {{"8", {7500 / 15, 4500 / 15}}, {"16", {8500 / 15, 6500 / 15}}};
    for (const auto& size : sizes) {
        for (const auto* program : {&Halts, &Loops}) {
            for (int attempt = 1; attempt <= 2; ++attempt) {
                SCOPED_TRACE(testing::Message() << "size " << size.size
                                                << (program == &Halts ? ", halting" : ", looping")
                                                << ", attempt " << attempt);
                Window& w = open();
                for (int k = 1; k <= int(program->size()); ++k)
                    setLine(w, k, (*program)[k - 1]);
                w.sizeField()->setText(size.size);
                runUntilTheOuterSizeIs(w, size.outer);
                EXPECT_EQ(outerOnScreen(w), size.outer);
                for (int ms = 0; ms < 400; ms += 20) {
                    tick(20);
                    letTheDisplaySettle(20);
                }
                EXPECT_EQ(outerOnScreen(w), size.outer) << "and later";
                EXPECT_TRUE(WindowManager::sizeHints(w.winId()).fixed());
                close();
                closeAllWindows();
            }
        }
    }
}

// Size 24 from a window just shown, line 1 within the first tick, as both
// programs start a run: the window is maximised once the window manager has
// answered, and stays so while line 1 runs again and again. The window
// manager's answer comes at its own time, so every case runs several times.
TEST_F(ExecutionScreens, Size24MaximisesFromTheFirstLineAndStaysMaximised)
{
    using execution::Variant;
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    for (const auto* program : {&Loops, &Halts}) {
        for (const Variant variant : {Variant::Editor, Variant::Runner}) {
            for (int attempt = 1; attempt <= 3; ++attempt) {
                SCOPED_TRACE(testing::Message()
                             << (program == &Halts ? "halting" : "looping")
                             << (variant == Variant::Editor ? ", editor" : ", runner")
                             << ", attempt " << attempt);
                // As each program starts a run: the editor's run command shows
                // the window in front and then copies the program and its
                // size into it, line 1 being armed by the design; the runner
                // shows its window, and its start step then fills it and arms
                // line 1.
                Window* w = nullptr;
                if (variant == Variant::Editor) {
                    w = &open();
                } else {
                    w = new Window(variant);
                    w->show();
                    w->lineTimer(1)->setInterval(1);
                }
                for (int k = 1; k <= int(program->size()); ++k)
                    w->lineBox(k)->setText(QString::fromUtf8((*program)[k - 1]));
                w->sizeField()->setText("24");
                const QSize fixed = w->size();

                // Ten milliseconds of the program's time for every ten of the
                // display's, for 1.2 seconds: a loop passes line 1
                // every 40.
                bool maximised = false;
                for (int ms = 0; ms < 1200; ms += 10) {
                    tick(10);
                    letTheDisplaySettle(10);
                    const bool large = w->isMaximized() && w->height() > fixed.height() + 100;
                    if (maximised) {
                        ASSERT_TRUE(large) << "left the maximised state after " << ms << " ms";
                    }
                    maximised = large;
                }
                EXPECT_TRUE(maximised) << "maximised";
                EXPECT_TRUE(WindowManager::maximised(w->winId()));
                EXPECT_GT(w->frameGeometry().width(), screen.width() * 9 / 10);
                EXPECT_FALSE(WindowManager::sizeHints(w->winId()).fixed());
                w->close();
                closeAllWindows();
            }
        }
    }
}

TEST_F(ExecutionScreens, OnlyAMaximisedWindowCanBeResized)
{
    using execution::Variant;
    for (const Variant variant : {Variant::Editor, Variant::Runner}) {
        SCOPED_TRACE(variant == Variant::Editor ? "editor" : "runner");
        Window* w = variant == Variant::Editor ? &run({"0"}, "24") : new Window(Variant::Runner);
        w->sizeField()->setText("24");
        ASSERT_FALSE(grabOnScreen(w).isNull());
        const QSize fixed = w->size();
        const WindowManager::SizeHints design = WindowManager::sizeHints(w->winId());
        EXPECT_EQ(design.minimum, fixed);
        EXPECT_EQ(design.maximum, fixed);
        EXPECT_FALSE(design.maximisable) << "a fixed window offers no maximising";

        // Line 1 maximises the window; the user restores it with a double click
        // on its title bar. Line 1 runs again and maximises it again.
        for (int pass = 1; pass <= 2; ++pass) {
            SCOPED_TRACE(pass);
            w->lineTimer(1)->setInterval(1); // as the design or JumpButton 1 arms it
            tick();
            ASSERT_TRUE(QTest::qWaitFor([&] {
                return WindowManager::maximised(w->winId()) && w->height() > fixed.height() + 100;
            })) << "maximised by the window manager";
            EXPECT_FALSE(WindowManager::sizeHints(w->winId()).fixed());
            // The user sees the window maximised once it is drawn so.
            letTheDisplaySettle(300);

            WindowManager::restoreAsAUser(w->winId());
            ASSERT_TRUE(QTest::qWaitFor([&] { return !w->isMaximized(); })) << "restored";
            ASSERT_TRUE(QTest::qWaitFor([&] { return w->size() == fixed; }));
            letTheDisplaySettle(300);
            const WindowManager::SizeHints restored = WindowManager::sizeHints(w->winId());
            EXPECT_EQ(restored.minimum, fixed);
            EXPECT_EQ(restored.maximum, fixed);
            EXPECT_FALSE(restored.maximisable);
            EXPECT_EQ(w->size(), fixed);

            dragToResize(*w);
            letTheDisplaySettle(300);
            EXPECT_EQ(w->size(), fixed) << "the user cannot resize the restored window";
        }
        w->close();
        closeAllWindows();
    }
}

// Some window managers resize a window of one size when asked (fluxbox and
// icewm do): a looping program takes its size back at its next pass of line 1.
TEST_F(ExecutionScreens, ASizeTheWindowManagerForcesIsTakenBackAtLine1)
{
    const QSize outer(8500 / 15, 6500 / 15);
    Window& w = open();
    for (int k = 1; k <= 40; ++k)
        setLine(w, k, Loops[k - 1]);
    w.sizeField()->setText("16");
    ASSERT_TRUE(runUntilTheOuterSizeIs(w, outer));
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        WindowManager::askToResize(w.winId(), {800, 600});
        letTheDisplaySettle(300); // the window manager does what it does
        EXPECT_TRUE(runUntilTheOuterSizeIs(w, outer, 3000));
        EXPECT_EQ(w.size(), w.minimumSize());
    }
}

// The window manager frames the window anew, with a frame of another size,
// long after line 1 has sized it and with no paint to come: here another
// window manager takes the display over from the one running. A halted
// program's window keeps its outer size in the new frame.
TEST_F(ExecutionScreens, TheOuterSizeFollowsAFrameThatComesLateOrChanges)
{
    const QString current = QString::fromLocal8Bit(qgetenv("PEMO_WM"));
    const QString script = QString::fromLocal8Bit(qgetenv("PEMO_WM_SCRIPT"));
    ASSERT_FALSE(script.isEmpty()) << "run under run-under-xvfb.sh";
    if (current == "fluxbox")
        GTEST_SKIP() << "fluxbox gives the display over to no other window manager";
    // openbox frames windows unlike the others. Taking the display over from
    // icewm, though, it at times drops the size a window asks for while it
    // takes the window in (a fault of that handover, not of any frame); from
    // icewm, and from openbox itself, metacity takes over instead.
    const QString next =
        current == "openbox" || current == "icewm" ? QStringLiteral("metacity") : "openbox";

    const QSize outer(7500 / 15, 4500 / 15);
    Window& w = run({"0"}, "8");
    ASSERT_TRUE(runUntilTheOuterSizeIs(w, outer));
    ASSERT_TRUE(armed(w).empty()) << "halted";
    const QMargins before = WindowManager::frame(w.winId());
    // Well after the last paint.
    letTheDisplaySettle(300);

    auto* manager = new QProcess(qApp); // runs on to the end of the test run
    manager->start(script, {next, "--replace"});
    ASSERT_TRUE(manager->waitForStarted());
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 8000 &&
           (WindowManager::frame(w.winId()) == before || outerOnScreen(w) != outer))
        letTheDisplaySettle(50);
    ASSERT_NE(WindowManager::frame(w.winId()), before) << "a frame of another size";
    EXPECT_EQ(outerOnScreen(w), outer);
    letTheDisplaySettle(400);
    EXPECT_EQ(outerOnScreen(w), outer) << "and later";
}
