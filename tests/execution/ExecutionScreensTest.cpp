#include "tests/execution/ExecutionFixture.h"
#include "tests/support/Screenshots.h"
#include "tests/support/WindowManager.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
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

TEST_F(ExecutionScreens, TheOuterSizeHoldsWithTheRealFrame)
{
    // Line 1 runs a millisecond after the window opens, before the window
    // manager has framed it; the outer size must still come out right.
    Window& w = run({"0"}, "8");
    w.show();
    tick();
    ASSERT_FALSE(grabOnScreen(&w).isNull());
    EXPECT_GT(w.frameGeometry().height(), w.geometry().height()) << "framed by the window manager";
    EXPECT_EQ(w.frameGeometry().size(), QSize(7500 / 15, 4500 / 15));
}

namespace {

QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(10000)) << qPrintable(program);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// What the window manager is told and offers about a window's size: the
// minimum and maximum of its WM_NORMAL_HINTS (empty when not given) and
// whether it lists resizing among the window's allowed actions.
struct SizeHints
{
    QSize minimum;
    QSize maximum;
    bool resizable = false;
};

SizeHints sizeHintsOf(const QWidget& window)
{
    const QString properties = runTool("xprop", {"-id", QString::number(window.winId()),
                                                 "WM_NORMAL_HINTS", "_NET_WM_ALLOWED_ACTIONS"});
    const auto sizeAfter = [&](const char* what) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("%1 size: (\\d+) by (\\d+)").arg(what))
                .match(properties);
        return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
    };
    return {sizeAfter("minimum"), sizeAfter("maximum"),
            properties.contains("_NET_WM_ACTION_RESIZE")};
}

// A double click on the window's title bar: the window manager toggles the
// maximised state, as it does for a user.
void doubleClickTitleBar(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const int titleY = (frame.top() + window.geometry().top()) / 2;
    runTool("xdotool", {"mousemove", "--sync", QString::number(frame.center().x()),
                        QString::number(titleY), "click", "--repeat", "2", "--delay", "80", "1"});
}

// The window manager's own resizing: a drag on the grip at the bottom right
// corner of the frame.
void dragToResize(const QWidget& window)
{
    const QPoint grip = window.frameGeometry().bottomRight() - QPoint(2, 1);
    QStringList steps{"mousemove", "--sync", QString::number(grip.x()), QString::number(grip.y()),
                      "mousedown", "1"};
    const QStringList move =
        QStringLiteral("sleep 0.1 mousemove_relative --sync 30 20").split(u' ');
    steps << move << move << QStringLiteral("sleep 0.1 mouseup 1").split(u' ');
    runTool("xdotool", steps);
}

} // namespace

// Size 24 from a window just shown, line 1 within the first tick, as both
// programs start a run: the window is maximised once the window manager has
// answered, and stays so while line 1 runs again and again. The window
// manager's answer comes at its own time, so every case runs several times.
TEST_F(ExecutionScreens, Size24MaximisesFromTheFirstLineAndStaysMaximised)
{
    using execution::Variant;
    const std::vector<const char*> loops(40, "36"); // no code, above 35: on to the next line
    const struct
    {
        const char* what;
        std::vector<const char*> lines;
    } programs[] = {
        {"a program that loops", loops},
        {"a program that halts on line 1", {"0"}},
    };
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    for (const auto& program : programs) {
        for (const Variant variant : {Variant::Editor, Variant::Runner}) {
            for (int attempt = 1; attempt <= 3; ++attempt) {
                SCOPED_TRACE(testing::Message()
                             << program.what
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
                for (int k = 1; k <= int(program.lines.size()); ++k)
                    w->lineBox(k)->setText(QString::fromUtf8(program.lines[k - 1]));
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
                EXPECT_TRUE(sizeHintsOf(*w).resizable);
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
        const SizeHints design = sizeHintsOf(*w);
        EXPECT_EQ(design.minimum, fixed);
        EXPECT_EQ(design.maximum, fixed);
        EXPECT_FALSE(design.resizable);

        // Line 1 maximises the window; the user restores it with a double click
        // on its title bar. Line 1 runs again and maximises it again.
        for (int pass = 1; pass <= 2; ++pass) {
            SCOPED_TRACE(pass);
            w->lineTimer(1)->setInterval(1); // as the design or JumpButton 1 arms it
            tick();
            ASSERT_TRUE(QTest::qWaitFor([&] { return w->height() > fixed.height() + 100; }))
                << "maximised by the window manager";
            EXPECT_TRUE(sizeHintsOf(*w).resizable);

            doubleClickTitleBar(*w);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !w->isMaximized(); })) << "restored";
            letTheDisplaySettle(300);
            const SizeHints restored = sizeHintsOf(*w);
            EXPECT_EQ(restored.minimum, fixed);
            EXPECT_EQ(restored.maximum, fixed);
            EXPECT_FALSE(restored.resizable);
            EXPECT_EQ(w->size(), fixed);

            dragToResize(*w);
            letTheDisplaySettle(300);
            EXPECT_EQ(w->size(), fixed) << "the user cannot resize the restored window";
        }
        w->close();
        closeAllWindows();
    }
}
