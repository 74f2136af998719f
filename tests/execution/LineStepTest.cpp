#include "tests/execution/ExecutionFixture.h"

#include <QTest>

using namespace pemo;
using namespace pemo::test;

using LineStep = ExecutionFixture;
using Armed = std::map<int, int>;

TEST_F(LineStep, EveryLineFollowsTheFamilyRule)
{
    // For each of the 40 lines and each kind of value: what line k leaves in
    // its own timer and the next line's, and that no third timer changes.
    const struct
    {
        const char* text;
        int next; // the next line's interval afterwards; -1: untouched
    } values[] = {{"8", 0},  {"16", 60000}, {"24", 10000}, {"33", 1000}, {"66", 1}, {"36", 1},
                  {"0", -1}, {"35", -1},    {"-41", -1},   {"abc", -1},  {"", -1},  {"27433", 1}};
    for (int k = 1; k <= 40; ++k) {
        for (const auto& v : values) {
            SCOPED_TRACE(testing::Message() << "line " << k << " holding '" << v.text << "'");
            Window& w = open();
            const int next = Window::nextLine(k);
            const int third = Window::nextLine(next);
            setLine(w, k, v.text);
            w.lineTimer(1)->setInterval(0);
            w.lineTimer(next)->setInterval(777); // an arm by another chain
            w.lineTimer(third)->setInterval(555);
            w.lineTimer(k)->setInterval(1);
            tick();
            EXPECT_EQ(w.lineTimer(k)->interval(), 0);
            EXPECT_EQ(w.lineTimer(next)->interval(), v.next == -1 ? 777 : v.next);
            EXPECT_EQ(w.lineTimer(third)->interval(), 555);
            EXPECT_EQ(armed(w).size(), v.next == 0 ? 1u : 2u);
            close();
        }
    }
}

TEST_F(LineStep, NumbersAreComparedByValue)
{
    // Each text on line 2: does it beep, and does line 3 run at the next tick?
    const QString zeros(70, u'0');
    const QString blanks(70, u' ');
    const struct
    {
        QString text;
        bool beeps;
        bool goesOn;
    } cases[] = {{"41", true, true},
                 {" 41", true, true},
                 {"041", true, true},
                 {"41.0", true, true},
                 {"41 ", true, true},
                 {"+41", true, true},
                 {"41.5", false, true},
                 {"35", false, false},
                 {"35.5", false, true},
                 {"-41", false, false},
                 {"8505", false, true},
                 {"4 1", false, false},
                 {"0", false, false},
                 {zeros + "41", true, true},
                 {"41." + zeros, true, true},
                 {blanks + zeros + "41." + zeros + blanks, true, true},
                 {"41." + zeros + "1", false, true},
                 {"35." + zeros + "1", false, true},
                 {zeros + "35." + zeros, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const int before = beeps();
        Window& w = run({"36"});
        w.lineBox(2)->setText(c.text);
        tick(2); // line 1, then line 2
        EXPECT_EQ(beeps() - before, c.beeps ? 1 : 0);
        EXPECT_EQ(w.lineTimer(3)->interval(), c.goesOn ? 1 : 0);
        close();
    }
}

TEST_F(LineStep, AFreshProgramAppliesTheSizeAndStopsAtLine1)
{
    Window& w = run({});
    tick();
    EXPECT_EQ(w.frameGeometry().size(), QSize(8500 / 15, 6500 / 15));
    EXPECT_TRUE(armed(w).empty());
    tick(100000);
    EXPECT_EQ(beeps(), 0);
}

TEST_F(LineStep, AChainRunsOneLinePerTickAndWrapsToLine1)
{
    Window& w = open();
    for (int k = 1; k <= 40; ++k)
        setLine(w, k, "36");
    for (int t = 1; t <= 40; ++t) {
        tick();
        EXPECT_EQ(armed(w), (Armed{{Window::nextLine(t), 1}})) << "after tick " << t;
    }
    // Line 40 handed over to line 1, which applies a changed size on its pass.
    w.sizeField()->setText("8");
    EXPECT_EQ(w.frameGeometry().size(), QSize(8500 / 15, 6500 / 15));
    tick();
    EXPECT_EQ(w.frameGeometry().size(), QSize(7500 / 15, 4500 / 15));
    EXPECT_EQ(armed(w), (Armed{{2, 1}}));
}

TEST_F(LineStep, WaitsDelayTheNextLineOnce)
{
    Window& w = run({"36", "16", "41"});
    tick(2);
    EXPECT_EQ(armed(w), (Armed{{3, 60000}}));
    tick(59999);
    EXPECT_EQ(beeps(), 0);
    tick(1);
    EXPECT_EQ(beeps(), 1) << "line 3 runs a minute after line 2";
    tick(1);
    EXPECT_TRUE(armed(w).empty()) << "line 4 holds 0: the chain stops";
    tick(60000);
    EXPECT_EQ(beeps(), 1) << "the wait does not repeat";
}

TEST_F(LineStep, WaitSecondOnLine40RunsLine1ASecondLater)
{
    Window& w = open();
    setLine(w, 1, "41");
    setLine(w, 40, "33");
    w.lineTimer(1)->setInterval(0);
    w.lineTimer(40)->setInterval(1);
    tick();
    EXPECT_EQ(armed(w), (Armed{{1, 1000}}));
    tick(999);
    EXPECT_EQ(beeps(), 0);
    tick(1);
    EXPECT_EQ(beeps(), 1);
}

TEST_F(LineStep, PauseOnLine40DisarmsLine1)
{
    Window& w = open();
    setLine(w, 1, "41");
    setLine(w, 40, "8");
    w.lineTimer(1)->setInterval(0);
    w.lineTimer(40)->setInterval(1);
    w.lineTimer(1)->setInterval(1); // armed by another chain, due after line 40
    ASSERT_EQ(armed(w), (Armed{{1, 1}, {40, 1}}));
    tick();
    EXPECT_TRUE(armed(w).empty());
    tick(1000);
    EXPECT_EQ(beeps(), 0) << "line 1 never ran";
}

TEST_F(LineStep, AJumpReplacesAWaitAndTheWaitNeverFires)
{
    Window& w = run({"36", "16", "41"});
    tick(2);
    w.jumpButton(3)->setVisible(true);
    tick(5000);
    QTest::mouseClick(w.jumpButton(3), Qt::LeftButton);
    EXPECT_EQ(w.lineTimer(3)->interval(), 1);
    EXPECT_EQ(beeps(), 0);
    tick();
    EXPECT_EQ(beeps(), 1);
    tick(120000);
    EXPECT_EQ(beeps(), 1) << "line 3 ran once, at the click's tick";
}

TEST_F(LineStep, TwoClicksBeforeTheTickRunTheLineOnce)
{
    Window& w = run({"0"});
    tick();
    setLine(w, 12, "41");
    w.jumpButton(12)->setVisible(true);
    QTest::mouseClick(w.jumpButton(12), Qt::LeftButton);
    QTest::mouseClick(w.jumpButton(12), Qt::LeftButton);
    tick(10);
    EXPECT_EQ(beeps(), 1);
}

TEST_F(LineStep, PauseCancelsTheArmOfAnotherChain)
{
    Window& w = open();
    w.lineTimer(1)->setInterval(0);
    setLine(w, 30, "8");
    setLine(w, 31, "41");
    w.lineTimer(30)->setInterval(1);
    w.jumpButton(31)->setVisible(true);
    QTest::mouseClick(w.jumpButton(31), Qt::LeftButton); // due at the same tick, armed later
    tick(5);
    EXPECT_EQ(beeps(), 0) << "line 30's pause disarmed line 31 before it ran";
    EXPECT_TRUE(armed(w).empty());
}

TEST_F(LineStep, TwoChainsInterleaveOneStepAtATime)
{
    Window& w = open();
    for (int k = 1; k <= 40; ++k)
        setLine(w, k, "36");
    tick(3); // lines 1..3 ran; line 4 is next
    w.jumpButton(20)->setVisible(true);
    QTest::mouseClick(w.jumpButton(20), Qt::LeftButton);
    EXPECT_EQ(armed(w), (Armed{{4, 1}, {20, 1}}));
    tick();
    EXPECT_EQ(armed(w), (Armed{{5, 1}, {21, 1}}));
    tick(10);
    EXPECT_EQ(armed(w), (Armed{{15, 1}, {31, 1}}));
}

TEST_F(LineStep, EndProgramClosesTheWindowAndEndsEveryChain)
{
    Window& w = open();
    setLine(w, 1, "36");
    setLine(w, 2, "36");
    setLine(w, 3, "49");
    setLine(w, 4, "41");
    setLine(w, 10, "16"); // a second chain, which waits a minute before line 11
    setLine(w, 11, "41");
    w.lineTimer(10)->setInterval(1);
    tick(2);
    EXPECT_EQ(armed(w), (std::map<int, int>{{3, 1}, {11, 60000}}));
    tick();
    EXPECT_FALSE(isOpen()) << "line 3 ended the run";
    EXPECT_EQ(platform::Scheduler::instance().armedCount(), 0);
    tick(120000);
    EXPECT_EQ(beeps(), 0) << "neither line 4 nor the waiting line 11 ran";

    Window& fresh = open();
    EXPECT_EQ(fresh.lineTimer(1)->interval(), 1) << "the next run starts afresh at line 1";
}

TEST_F(LineStep, TheLineIsReadAtEveryStep)
{
    Window& w = open();
    for (int k = 1; k <= 40; ++k)
        setLine(w, k, "36");
    setLine(w, 3, "74");
    tick(3);
    EXPECT_EQ(w.displayLabel()->text(), "1");
    setLine(w, 3, "82");
    tick(40);
    EXPECT_EQ(w.displayLabel()->text(), "2");
}

TEST_F(LineStep, TheSizePrologueRunsAtEveryPassThroughLine1)
{
    const QString zeros(70, u'0');
    const struct
    {
        QString size;
        QSize outer; // empty: the design size stays
    } cases[] = {{"16", {566, 433}},
                 {"8", {500, 300}},
                 {" 8 ", {500, 300}},
                 {"08", {500, 300}},
                 {"8.0", {500, 300}},
                 {zeros + "8", {500, 300}},
                 {"8." + zeros, {500, 300}},
                 {QString(70, u' ') + "16." + zeros, {566, 433}},
                 {"8." + zeros + "1", {}},
                 {"0", {}},
                 {"12", {}},
                 {"-1", {}},
                 {"abc", {}},
                 {"", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size.toStdString());
        Window& w = run({"0"});
        w.sizeField()->setText(c.size);
        const QSize design = w.frameGeometry().size();
        tick();
        EXPECT_EQ(w.frameGeometry().size(), c.outer.isEmpty() ? design : c.outer);
        EXPECT_FALSE(w.isMaximized());
        close();
    }
}

TEST_F(LineStep, Size24MaximisesAndAMaximisedWindowStaysSo)
{
    Window& w = run({"0"}, "24");
    tick();
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    // A run command that refreshes the size field with 16, then button 1.
    w.sizeField()->setText("16");
    w.jumpButton(1)->setVisible(true);
    QTest::mouseClick(w.jumpButton(1), Qt::LeftButton);
    tick();
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
}
