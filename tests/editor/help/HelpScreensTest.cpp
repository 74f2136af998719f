#include "editor/help/Artwork.h"
#include "editor/help/HelpWindow.h"
#include "editor/help/InstructionListWindow.h"
#include "editor/help/VersionWindow.h"
#include "editor/startup/ColourModeDialog.h"
#include "editor/startup/DisplayFormat.h"
#include "editor/startup/SplashWindow.h"
#include "tests/editor/HelpTestSupport.h"
#include "tests/support/Screenshots.h"

#include <QLabel>
#include <QPushButton>

using namespace pemo;
using namespace pemo::test;
using namespace pemo::editor;

namespace {

// Where the client area lies inside a grab of the framed window.
QPoint clientOffset(const QWidget* window)
{
    return window->mapToGlobal(QPoint(0, 0)) - window->frameGeometry().topLeft();
}

QRect inGrab(const QWidget* window, const QWidget* control)
{
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size())
        .translated(clientOffset(window));
}

int logoPixelsDiffering(const QImage& grab, QPoint at, QSize area)
{
    const QImage logo = Artwork::logo();
    int differing = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            if (QColor(grab.pixel(at + QPoint(x, y))).rgb() != QColor(logo.pixel(x, y)).rgb())
                ++differing;
    return differing;
}

} // namespace

TEST(HelpScreens, Splash)
{
    editor::startEditor();
    SplashWindow* splash = SplashWindow::current();
    ASSERT_NE(splash, nullptr);
    const QImage shot = grabOnScreen(splash);
    ASSERT_FALSE(shot.isNull());
    saveScreenshot(shot, "help-splash");
    EXPECT_EQ(splash->frameGeometry(), QRect(244, 146, 294, 203)) << "no frame, at its place";
    EXPECT_EQ(logoPixelsDiffering(shot, QPoint(0, 0), QSize(294, 197)), 0);
}

TEST(HelpScreens, ColourModeWarning)
{
    DisplayFormat::setOverride(DisplayFormat::forDepth(8));
    editor::ColourModeDialog::showWindow();
    tick(3);
    ColourModeDialog* dialog = ColourModeDialog::current();
    ASSERT_NE(dialog, nullptr);
    const QImage shot = grabOnScreen(dialog);
    DisplayFormat::setOverride(std::nullopt);
    ASSERT_FALSE(shot.isNull());
    saveScreenshot(shot, "help-colour-mode-warning");
    const QColor background = dialog->palette().color(QPalette::Window);
    EXPECT_GT(shareNotOf(shot, inGrab(dialog, dialog->warning()), background), 0.05)
        << "the warning shows";
    EXPECT_GT(shareNotOf(shot, inGrab(dialog, dialog->okButton()), background), 0.3);
}

TEST(HelpScreens, HelpWindow)
{
    editor::HelpWindow::showWindow();
    HelpWindow* help = HelpWindow::current();
    ASSERT_NE(help, nullptr);
    const QImage shot = grabOnScreen(help);
    ASSERT_FALSE(shot.isNull());
    saveScreenshot(shot, "help-help-window");
    EXPECT_EQ(logoPixelsDiffering(shot, clientOffset(help), QSize(300, 197)), 0);
    for (QPushButton* button : {help->listButton(), help->whatButton(), help->aboutButton()})
        EXPECT_GT(shareNotOf(shot, inGrab(help, button), Qt::white), 0.5) << "a button shows";
}

TEST(HelpScreens, VersionWindow)
{
    editor::VersionWindow::showWindow();
    VersionWindow* version = VersionWindow::current();
    ASSERT_NE(version, nullptr);
    const QImage shot = grabOnScreen(version);
    ASSERT_FALSE(shot.isNull());
    saveScreenshot(shot, "help-version-window");
    EXPECT_EQ(logoPixelsDiffering(shot, clientOffset(version), QSize(300, 197)), 0);
    const QColor background = version->palette().color(QPalette::Window);
    for (QLabel* label : {version->nameLabel(), version->buildLabel()})
        EXPECT_GT(shareNotOf(shot, inGrab(version, label), background), 0.05) << "text shows";
}

TEST(HelpScreens, InstructionList)
{
    editor::HelpWindow::showWindow();
    HelpWindow::current()->listButton()->click();
    InstructionListWindow* list = InstructionListWindow::current();
    ASSERT_NE(list, nullptr);
    const QImage shot = grabOnScreen(list);
    ASSERT_FALSE(shot.isNull());
    saveScreenshot(shot, "help-instruction-list");
    for (int label = 1; label <= 3; ++label)
        EXPECT_GT(
            shareNotOf(shot,
                       inGrab(list, list->label(label)) & QRect(clientOffset(list), list->size()),
                       Qt::white),
            0.05)
            << "label " << label << " shows its text";
}
