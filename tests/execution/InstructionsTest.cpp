#include "tests/execution/ExecutionFixture.h"

#include "common/CodeTable.h"
#include "platform/ProcessEnd.h"

#include <sys/stat.h>

using namespace pemo;
using namespace pemo::test;
using execution::ExecutionWindow;
using execution::Variant;

using Instructions = ExecutionFixture;

namespace {

// A program of the given codes on lines 1.., run to its end.
QString code(int place)
{
    return QString::number(CodeTable[place - 1].code);
}

} // namespace

TEST_F(Instructions, EveryCharacterCodeShowsItsCharacterAlone)
{
    Window& w = open();
    const QString expected = QStringLiteral("1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (int place = 9; place <= 44; ++place) {
        w.lineBox(1)->setText(code(place));
        w.lineTimer(1)->setInterval(1);
        tick();
        EXPECT_EQ(w.displayLabel()->text(), expected.mid(place - 9, 1)) << place;
    }
    setLine(w, 1, "66");
    w.lineTimer(1)->setInterval(1);
    tick();
    EXPECT_EQ(w.displayLabel()->text(), QString());
}

TEST_F(Instructions, JumpButtonsAreShownAndHiddenOneByOne)
{
    // One line a tick, and the buttons visible after it.
    const struct
    {
        const char* code;
        std::vector<int> visible;
    } steps[] = {
        {"8505", {}},            // the grid value of 21 is no code
        {"8508", {21}},          // shows 21
        {"4137", {1, 21}},       // shows 1
        {"10537", {1, 21, 28}},  // shows 28
        {"19018", {1, 21, 28}},  // the grid value of hiding 28 is no code
        {"12618", {21, 28}},     // hides 1
        {"12610", {21, 28, 40}}, // shows 40
        {"19078", {21, 40}},     // hides 28
    };
    Window& w = open();
    int k = 1;
    for (const auto& step : steps)
        setLine(w, k++, step.code);
    for (const auto& step : steps) {
        tick();
        std::vector<int> visible;
        for (int button = 1; button <= 40; ++button)
            if (w.jumpButton(button)->isVisible())
                visible.push_back(button);
        EXPECT_EQ(visible, step.visible) << "after " << step.code;
    }
    EXPECT_EQ(w.jumpButton(21)->text(), "21");
}

TEST_F(Instructions, PicturesAreShownFromDriveCAndHidingKeepsThem)
{
    putPicture("3.bmp", {30, 20}, Qt::red);
    putPicture("1.bmp", {10, 50}, Qt::blue);
    Window& w = run({"23089", "57", "23073", "57", "23089"});
    tick();
    EXPECT_TRUE(w.pictureDisplay()->isVisible());
    EXPECT_EQ(w.pictureDisplay()->size(), QSize(30, 20));
    EXPECT_EQ(w.pictureDisplay()->picture().pixel(5, 5), qRgb(255, 0, 0));
    tick();
    EXPECT_FALSE(w.pictureDisplay()->isVisible());
    EXPECT_EQ(w.pictureDisplay()->size(), QSize(30, 20)) << "hidden, still loaded";
    tick();
    EXPECT_TRUE(w.pictureDisplay()->isVisible());
    EXPECT_EQ(w.pictureDisplay()->size(), QSize(10, 50));
    tick(2);
    EXPECT_EQ(w.pictureDisplay()->size(), QSize(30, 20)) << "a new picture replaces the old";
    EXPECT_TRUE(notices().isEmpty());
}

TEST_F(Instructions, AMissingPictureIsToldOncePerRunAndTheRunGoesOn)
{
    putPicture("2.bmp", {12, 12}, Qt::green);
    Window& w = open();
    for (int k = 1; k <= 40; ++k)
        setLine(w, k, "36");
    setLine(w, 1, "23081"); // picture 2: there
    setLine(w, 2, "23097"); // picture 4: missing
    setLine(w, 3, "41");
    tick(3);
    EXPECT_EQ(beeps(), 1) << "the run went on past the missing picture";
    EXPECT_TRUE(w.pictureDisplay()->isVisible());
    EXPECT_EQ(w.pictureDisplay()->size(), QSize(12, 12)) << "it keeps what it showed";
    ASSERT_EQ(notices().size(), 1);
    EXPECT_TRUE(notices()[0].contains("c:\\4.bmp"));
    EXPECT_TRUE(notices()[0].contains(TestEnvironment::get().driveCFile("4.bmp")));

    tick(40); // a second pass: not told again
    EXPECT_EQ(notices().size(), 1);
    EXPECT_EQ(beeps(), 2);

    // A damaged picture is told as unreadable.
    QFile damaged(TestEnvironment::get().driveCFile("5.bmp"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("BM this is no bitmap");
    damaged.close();
    setLine(w, 4, "23106");
    tick(40);
    ASSERT_EQ(notices().size(), 2);
    EXPECT_TRUE(notices()[1].contains("c:\\5.bmp"));
    EXPECT_TRUE(notices()[1].startsWith(QStringLiteral("絵を表示できませんでした。")));

    // A FIFO in a picture's place neither stops the run nor is waited on.
    const QString fifo = TestEnvironment::get().driveCFile("6.bmp");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    setLine(w, 5, "23114");
    const int beepsBefore = beeps();
    tick(40);
    ASSERT_EQ(notices().size(), 3);
    EXPECT_TRUE(notices()[2].contains(QStringLiteral("ふつうのファイルではありません")))
        << notices()[2].toStdString();
    EXPECT_EQ(beeps(), beepsBefore + 1);

    // A fresh run tells again.
    close();
    run({"23097"});
    tick();
    EXPECT_EQ(notices().size(), 4);
}

TEST_F(Instructions, APictureThatCannotBeShownStillShowsTheDisplay)
{
    putPicture("2.bmp", {12, 12}, Qt::green);
    QFile damaged(TestEnvironment::get().driveCFile("5.bmp"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("BM this is no bitmap");
    damaged.close();
    // From a fresh window's hidden display, and from one hidden by HidePicture.
    for (const char* code : {"23097", "23106"}) {
        for (const bool hiddenByCode : {false, true}) {
            SCOPED_TRACE(testing::Message() << code << (hiddenByCode ? " after 57" : " fresh"));
            Window& w = hiddenByCode ? run({"23081", "57", code}) : run({code});
            tick(hiddenByCode ? 2 : 0);
            ASSERT_FALSE(w.pictureDisplay()->isVisible());
            tick();
            EXPECT_TRUE(w.pictureDisplay()->isVisible());
            EXPECT_EQ(w.pictureDisplay()->size(), hiddenByCode ? QSize(12, 12) : QSize(49, 9));
            close();
        }
    }
}

TEST_F(Instructions, BeepSoundsOnceAndChangesNothingElse)
{
    Window& w = run({"41"});
    tick();
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(w.displayLabel()->text(), QString());
    EXPECT_EQ(armed(w), (std::map<int, int>{{2, 1}}));
}

TEST(RunnerInstructions, EndProgramEndsTheProcessAtOnce)
{
    auto& env = TestEnvironment::get();
    ExecutionWindow w(Variant::Runner);
    w.lineBox(3)->setText("49");
    w.lineBox(4)->setText("41");
    w.lineBox(20)->setText("41");
    w.lineTimer(21)->setInterval(60000); // a chain waiting a minute
    w.lineTimer(3)->setInterval(1);
    EXPECT_THROW(env.advance(1), platform::ProcessEnded);
    EXPECT_EQ(env.processEnds, QList<int>{0});
    EXPECT_EQ(platform::Scheduler::instance().armedCount(), 0);
    env.advance(120000);
    EXPECT_EQ(env.beeps, 0) << "no line of any chain ran after the end";
}
