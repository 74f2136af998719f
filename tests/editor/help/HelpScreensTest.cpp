#include "editor/help/Artwork.h"
#include "editor/help/HelpWindow.h"
#include "editor/help/InstructionList.h"
#include "editor/help/InstructionListWindow.h"
#include "editor/help/VersionWindow.h"
#include "editor/startup/ColourModeDialog.h"
#include "editor/startup/DisplayFormat.h"
#include "editor/startup/SplashWindow.h"
#include "platform/Twips.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/Screenshots.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestWindows.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

using namespace pemo;
using namespace pemo::test;
using namespace pemo::editor;

namespace {

QColor dialogColour()
{
    return QApplication::palette().color(QPalette::Window);
}

int logoPixelsDiffering(const QImage& grab, QPoint at, QSize area)
{
    return pixelsDiffering(grab, at, Artwork::logo().copy(QRect(QPoint(0, 0), area)));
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

TEST(HelpScreens, ColourModeWarningShowsItsTextAndOk)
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

    const QPoint client = clientOffset(dialog);
    const QRect ok = platform::pxRect(840, 840, 1695, 375);
    EXPECT_EQ(
        pixelsDiffering(shot, client + ok.topLeft(), buttonDrawn("OK", ok.size(), dialogColour())),
        0)
        << "the OK button at its place";
    // The warning's box reaches under the button; the text shows above it.
    const QRect box = platform::pxRect(120, 120, 3015, 855);
    const QImage warning = labelDrawn(
        QStringLiteral(
            "このカラーモードでは、正しく作動しません。色の設定を、フルにしてください。"),
        box.size(), dialogColour());
    EXPECT_EQ(pixelsDiffering(shot, client + box.topLeft(),
                              warning.copy(0, 0, box.width(), ok.top() - box.top())),
              0)
        << "the warning's text at its place";
}

TEST(HelpScreens, HelpWindowShowsTheLogoAndItsThreeButtons)
{
    editor::HelpWindow::showWindow();
    HelpWindow* help = HelpWindow::current();
    ASSERT_NE(help, nullptr);
    const QImage shot = grabOnScreen(help);
    ASSERT_FALSE(shot.isNull());
    saveScreenshot(shot, "help-help-window");
    EXPECT_EQ(logoPixelsDiffering(shot, clientOffset(help), QSize(300, 197)), 0);
    const std::pair<const char*, int> buttons[] = {
        {"言語一覧", 3240}, {"ＰＥＭＯ2.0でできること", 4080}, {"VELQUARROについて", 4920}};
    for (const auto& [caption, top] : buttons) {
        const QRect place = platform::pxRect(600, top, 3135, 495);
        EXPECT_EQ(pixelsDiffering(shot, clientOffset(help) + place.topLeft(),
                                  buttonDrawn(QString::fromUtf8(caption), place.size(), Qt::white)),
                  0)
            << caption;
    }
}

TEST(HelpScreens, VersionWindowShowsTheLogoAndItsTwoLines)
{
    editor::VersionWindow::showWindow();
    VersionWindow* version = VersionWindow::current();
    ASSERT_NE(version, nullptr);
    const QImage shot = grabOnScreen(version);
    ASSERT_FALSE(shot.isNull());
    saveScreenshot(shot, "help-version-window");
    const QPoint client = clientOffset(version);
    EXPECT_EQ(logoPixelsDiffering(shot, client, QSize(300, 197)), 0);

    const QColor background = dialogColour();
    const QRect name = platform::pxRect(960, 3120, 2055, 255);
    const QRect build = platform::pxRect(1440, 3360, 2175, 255);
    // The second box covers the first one's lowest row.
    EXPECT_EQ(
        pixelsDiffering(shot, client + name.topLeft(),
                        labelDrawn(QStringLiteral("VELQUARRO　PEMO２．０"), name.size(), background)
                            .copy(0, 0, name.width(), build.top() - name.top())),
        0);
    EXPECT_EQ(pixelsDiffering(
                  shot, client + build.topLeft(),
                  labelDrawn(QStringLiteral("FOR３２BITバージョン"), build.size(), background)),
              0);
}

TEST(HelpScreens, InstructionListShowsEveryEntryAtItsPitch)
{
    editor::HelpWindow::showWindow();
    HelpWindow::current()->listButton()->click();
    InstructionListWindow* list = InstructionListWindow::current();
    ASSERT_NE(list, nullptr);
    const QImage shot = grabOnScreen(list);
    ASSERT_FALSE(shot.isNull());
    saveScreenshot(shot, "help-instruction-list");

    // Each label covers the right edge of the one before it, and the third
    // reaches past the client area.
    const QRect boxes[] = {platform::pxRect(120, 120, 3975, 8535),
                           platform::pxRect(3960, 120, 5055, 8415),
                           platform::pxRect(8880, 0, 5415, 10335)};
    const QRect shown[] = {
        QRect(boxes[0].topLeft(), QPoint(boxes[1].left() - 1, boxes[0].bottom())),
        QRect(boxes[1].topLeft(), QPoint(boxes[2].left() - 1, boxes[1].bottom())),
        boxes[2] & QRect(QPoint(0, 0), list->size())};
    const QPoint client = clientOffset(list);
    for (int label = 1; label <= 3; ++label) {
        SCOPED_TRACE(label);
        const QRect box = boxes[label - 1];
        // Line i of the caption, unwrapped, with its top 12 pixels below line i - 1.
        QImage expected(box.size(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        painter.setFont(list->label(label)->font());
        painter.setPen(Qt::black);
        const QStringList lines = InstructionList::caption(label).split("\r\n");
        for (int i = 0; i < lines.size(); ++i)
            painter.drawText(QRect(0, 12 * i, box.width(), 100), Qt::AlignLeft | Qt::AlignTop,
                             lines[i]);
        painter.end();
        const QRect part = shown[label - 1];
        EXPECT_EQ(pixelsDiffering(shot, client + part.topLeft(),
                                  expected.copy(part.translated(-box.topLeft()))),
                  0);
    }
}
