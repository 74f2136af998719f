#include "editor/help/Artwork.h"
#include "editor/startup/ColourModeDialog.h"
#include "editor/startup/DisplayFormat.h"
#include "editor/startup/SplashWindow.h"
#include "editor/window/EditorWindow.h"
#include "platform/Timer.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestWindows.h"

#include <QApplication>
#include <QLabel>

using namespace pemo;
using namespace pemo::test;
using pemo::editor::ColourModeDialog;
using pemo::editor::DisplayFormat;
using pemo::editor::EditorWindow;
using pemo::editor::SplashWindow;

namespace {

class HelpStartup : public testing::Test
{
protected:
    void TearDown() override { DisplayFormat::setOverride(std::nullopt); }

    // A confirmed new program: the editor window closes and a fresh one opens.
    static EditorWindow* renewEditor()
    {
        EditorWindow::current()->close();
        return EditorWindow::showWindow();
    }
};

} // namespace

TEST_F(HelpStartup, TheSplashShowsFrameless)
{
    editor::startEditor();
    SplashWindow* splash = SplashWindow::current();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->objectName(), "Form1");
    EXPECT_EQ(splash->windowTitle(), "Form1");
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->geometry(), QRect(244, 146, 294, 203));
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(splash->windowType(), Qt::SplashScreen) << "no task-bar button";
    EXPECT_EQ(splash->timer()->objectName(), "Timer1");
    EXPECT_EQ(splash->timer()->interval(), 1500);
}

TEST_F(HelpStartup, TheSplashDrawsTheLogoUnscaledFromItsTopLeftCorner)
{
    editor::startEditor();
    SplashWindow* splash = SplashWindow::current();
    ASSERT_NE(splash, nullptr);
    const QImage shown = splash->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage logo = editor::Artwork::logo();
    ASSERT_EQ(logo.size(), QSize(300, 197));
    ASSERT_EQ(shown.size(), QSize(294, 203));
    int differing = 0;
    for (int y = 0; y < 197; ++y)
        for (int x = 0; x < 294; ++x)
            if (shown.pixel(x, y) != logo.pixel(x, y))
                ++differing;
    EXPECT_EQ(differing, 0);
}

TEST_F(HelpStartup, SplashOpensTheEditorAfter1500MsAndTheCheckFollows)
{
    editor::startEditor();
    tick(1499);
    EXPECT_NE(SplashWindow::current(), nullptr);
    EXPECT_EQ(EditorWindow::current(), nullptr);
    EXPECT_EQ(openWindows("Form2"), 0);
    EXPECT_EQ(openWindows("Form7"), 0);

    tick(1);
    EXPECT_EQ(SplashWindow::current(), nullptr) << "the splash closed";
    EXPECT_EQ(openWindows("Form1"), 0);
    ASSERT_NE(EditorWindow::current(), nullptr) << "Form2 opened at 1500 ms";
    EXPECT_TRUE(EditorWindow::current()->isVisible());
    EXPECT_EQ(openWindows("Form7"), 0) << "the check waits for Form2's first tick";
    EXPECT_EQ(EditorWindow::current()->startTimer()->interval(), 1);

    // This display keeps RGB(8, 0, 0): Form7 opens at the next tick, with its
    // warning, and its check closes it at the tick after.
    DisplayFormat::setOverride(DisplayFormat::forDepth(32));
    tick(1);
    ColourModeDialog* check = ColourModeDialog::current();
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->isVisible());
    EXPECT_TRUE(check->warning()->isVisible());
    EXPECT_EQ(EditorWindow::current()->startTimer()->interval(), 0) << "Timer41 ran once";

    tick(1);
    EXPECT_EQ(ColourModeDialog::current(), nullptr);
    EXPECT_EQ(openWindows("Form7"), 0);
    tick(100);
    EXPECT_EQ(openWindows("Form7"), 0) << "nothing opens it again";
    EXPECT_EQ(openWindows("Form1"), 0);
    EXPECT_NE(EditorWindow::current(), nullptr);
}

TEST_F(HelpStartup, ARenewedEditorRunsTheCheckAgainWithoutTheSplash)
{
    DisplayFormat::setOverride(DisplayFormat::forDepth(32));
    editor::startEditor();
    tick(1502);
    ASSERT_NE(EditorWindow::current(), nullptr);
    ASSERT_EQ(ColourModeDialog::current(), nullptr) << "the first check passed";

    EditorWindow* fresh = renewEditor();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(openWindows("Form1"), 0) << "no splash for a renewed editor";
    tick(1);
    ASSERT_NE(ColourModeDialog::current(), nullptr) << "Form7 opens again";
    tick(1);
    EXPECT_EQ(ColourModeDialog::current(), nullptr);
    EXPECT_EQ(openWindows("Form1"), 0);
}

TEST_F(HelpStartup, ARenewedEditorBringsTheOpenWarningToTheFront)
{
    DisplayFormat::setOverride(DisplayFormat::forDepth(8));
    editor::startEditor();
    tick(1502);
    ColourModeDialog* warning = ColourModeDialog::current();
    ASSERT_NE(warning, nullptr) << "this display loses the probe colour";
    EXPECT_NE(EditorWindow::current(), nullptr) << "the editor works meanwhile";

    renewEditor();
    tick(1);
    EXPECT_EQ(ColourModeDialog::current(), warning) << "the same dialog, not a second one";
    EXPECT_EQ(openWindows("Form7"), 1);
    EXPECT_EQ(warning->checkTimer()->interval(), 1) << "its check goes on";
    tick(20);
    EXPECT_EQ(ColourModeDialog::current(), warning);
    EXPECT_EQ(openWindows("Form1"), 0);
}
