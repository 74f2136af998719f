#include "platform/Twips.h"
#include "tests/execution/ExecutionFixture.h"
#include "tests/support/TestWindows.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace pemo;
using namespace pemo::test;
using execution::ExecutionWindow;
using execution::Variant;

using ExecutionWindowDesign = ExecutionFixture;

TEST_F(ExecutionWindowDesign, WindowCaptionPlaceAndColours)
{
    Window& w = open();
    EXPECT_EQ(w.objectName(), "Form5");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("pemo2,0   プログラム実行画面"));
    EXPECT_EQ(w.geometry(), platform::pxRect(3885, 2340, 10545, 9810));
    expectFixedWindow(&w, Qt::Window);
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(Qt::white));

    EXPECT_EQ(w.displayLabel()->objectName(), "Label41");
    EXPECT_EQ(w.displayLabel()->geometry(), platform::pxRect(1440, 240, 5895, 1215));
    EXPECT_EQ(w.displayLabel()->text(), QString());
    EXPECT_TRUE(w.displayLabel()->isVisible());

    EXPECT_EQ(w.pictureDisplay()->geometry(), platform::pxRect(0, 0, 735, 135));
    EXPECT_FALSE(w.pictureDisplay()->isVisible());
    EXPECT_TRUE(w.pictureDisplay()->picture().isNull());
}

TEST_F(ExecutionWindowDesign, JumpButtonsStandInFourRowsOfTen)
{
    Window& w = open();
    for (int k = 1; k <= 40; ++k) {
        SCOPED_TRACE(k);
        QPushButton* button = w.findChild<QPushButton*>(QStringLiteral("Command%1").arg(k));
        ASSERT_EQ(button, w.jumpButton(k));
        const int row = (k - 1) / 10, column = (k - 1) % 10;
        EXPECT_EQ(button->geometry(),
                  platform::pxRect(1440 + 600 * column, 2760 + 360 * row, 615, 375));
        EXPECT_EQ(button->text(), QString::number(k));
        EXPECT_FALSE(button->isVisible());
    }
    EXPECT_EQ(w.jumpButton(1)->geometry().topLeft(), QPoint(96, 184));
    EXPECT_EQ(w.jumpButton(40)->geometry().topLeft(), QPoint(96 + 9 * 40, 256));
}

TEST_F(ExecutionWindowDesign, LineStorePathsSizeFieldAndTimers)
{
    Window& w = open();
    const struct
    {
        int line, x, y, labelX;
    } places[] = {{1, 3600, 7080, 3480},  {2, 3600, 7320, 3480},  {3, 3480, 7200, 3360},
                  {9, 3480, 8640, 3360},  {10, 3480, 8880, 3240}, {20, 3480, 11280, 3240},
                  {21, 5880, 7080, 5640}, {22, 5880, 7320, 5640}, {23, 5760, 7200, 5520},
                  {40, 5760, 11280, 5520}};
    for (const auto& p : places) {
        SCOPED_TRACE(p.line);
        EXPECT_EQ(w.lineBox(p.line)->geometry(), platform::pxRect(p.x, p.y, 1575, 270));
        QLabel* label = w.findChild<QLabel*>(QStringLiteral("Label%1").arg(p.line));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->geometry(), platform::pxRect(p.labelX, p.y, p.line <= 9 ? 135 : 255, 255));
        EXPECT_EQ(label->text(), QString::number(p.line));
    }
    for (int k = 1; k <= 40; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(k)), w.lineBox(k));
        EXPECT_EQ(w.lineBox(k)->text(), "0");
        const bool shown = k == 20 || k == 40;
        EXPECT_EQ(w.lineBox(k)->isVisible(), shown);
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label%1").arg(k))->isVisible(), shown);
        EXPECT_EQ(w.findChild<platform::Timer*>(QStringLiteral("Timer%1").arg(k)), w.lineTimer(k));
        EXPECT_EQ(w.lineTimer(k)->interval(), k == 1 ? 1 : 0);
    }
    // Boxes 20 and 40 lie below the client area.
    EXPECT_GT(w.lineBox(40)->geometry().top(), w.height());
    for (int j = 1; j <= 20; ++j) {
        QLineEdit* path = w.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(40 + j));
        ASSERT_EQ(path, w.picturePathBox(j));
        EXPECT_EQ(path->text(), QStringLiteral("c:\\%1.bmp").arg(j));
        EXPECT_FALSE(path->isVisible());
    }
    EXPECT_EQ(w.sizeField()->objectName(), "Text61");
    EXPECT_EQ(w.sizeField()->text(), "16");
    EXPECT_EQ(w.sizeField()->geometry(), platform::pxRect(480, 1920, 855, 375));
    EXPECT_FALSE(w.sizeField()->isVisible());
    EXPECT_EQ(w.startTimer(), nullptr) << "the runner's controls are not in the editor's window";
    EXPECT_EQ(w.findChild<QLineEdit*>("Text62"), nullptr);
}

TEST_F(ExecutionWindowDesign, KeysGoToLine40ThenTabToLine20AndTheVisibleButtons)
{
    Window& w = open();
    QApplication::setActiveWindow(&w);
    EXPECT_EQ(w.focusWidget(), w.lineBox(40));
    QTest::keyClicks(w.lineBox(40), "41");
    EXPECT_EQ(w.lineBox(40)->text(), "041");

    w.jumpButton(7)->setVisible(true);
    w.jumpButton(3)->setVisible(true);
    QTest::keyClick(w.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(w.focusWidget(), w.lineBox(20));
    QTest::keyClick(w.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(w.focusWidget(), w.jumpButton(3));
    QTest::keyClick(w.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(w.focusWidget(), w.jumpButton(7));
}

TEST(RunnerWindowDesign, DiffersInCaptionSizeColoursAndThreeControls)
{
    ExecutionWindow w(Variant::Runner);
    EXPECT_EQ(w.windowTitle(), QString());
    EXPECT_EQ(w.geometry(), platform::pxRect(3885, 2340, 7785, 7740));
    EXPECT_FALSE(w.autoFillBackground()) << "the toolkit's default background";
    EXPECT_FALSE(w.displayLabel()->autoFillBackground());
    EXPECT_FALSE(w.pictureDisplay()->isHidden()) << "the picture display is visible at design";
    EXPECT_EQ(w.lineTimer(1)->interval(), 0) << "line 1 is not armed at design";

    ASSERT_NE(w.startTimer(), nullptr);
    EXPECT_EQ(w.startTimer()->objectName(), "Timer41");
    EXPECT_EQ(w.startTimer()->interval(), 1);
    EXPECT_EQ(w.loadPathBox()->objectName(), "Text62");
    EXPECT_EQ(w.loadPathBox()->text(), "c:\\pemo");
    EXPECT_EQ(w.loadPathBox()->geometry(), platform::pxRect(7920, 6480, 1215, 270));
    EXPECT_EQ(w.startPathBox()->objectName(), "Text63");
    EXPECT_EQ(w.startPathBox()->text(), "c:\\pemo");
    EXPECT_EQ(w.startPathBox()->geometry(), platform::pxRect(120, 3000, 735, 270));
    EXPECT_TRUE(w.loadPathBox()->isHidden());
    EXPECT_TRUE(w.startPathBox()->isHidden());
    // Everything else as in the editor's window.
    EXPECT_EQ(w.jumpButton(40)->geometry(), platform::pxRect(1440 + 5400, 3840, 615, 375));
    EXPECT_EQ(w.sizeField()->text(), "16");
    EXPECT_EQ(w.lineBox(40)->geometry(), platform::pxRect(5760, 11280, 1575, 270));
}
