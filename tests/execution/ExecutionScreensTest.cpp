#include "tests/execution/ExecutionFixture.h"
#include "tests/support/Screenshots.h"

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
