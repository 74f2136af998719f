#include "editor/startup/ColourModeDialog.h"
#include "editor/startup/DisplayFormat.h"
#include "editor/startup/ProbeCanvas.h"
#include "platform/Timer.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestWindows.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace pemo;
using namespace pemo::test;
using pemo::editor::ColourModeDialog;
using pemo::editor::DisplayFormat;

namespace {

class HelpColourMode : public testing::Test
{
protected:
    void TearDown() override { DisplayFormat::setOverride(std::nullopt); }

    // Opens Form7 on a display of the given format, as Form2's Timer41 does.
    ColourModeDialog* openOn(const DisplayFormat& format)
    {
        DisplayFormat::setOverride(format);
        editor::ColourModeDialog::showWindow();
        return ColourModeDialog::current();
    }
};

struct FormatCase
{
    const char* name;
    DisplayFormat format;
    int readBack; // what the probe pixel reads after the check
};

const DisplayFormat Grey{QImage::Format_Grayscale8, {}};

// Displays that keep RGB(8, 0, 0): full colour, and high colour, whose five
// bits of red hold the level 8 exactly.
const FormatCase Keeping[] = {
    {"32-bit", DisplayFormat::forDepth(32), 8},
    {"24-bit", DisplayFormat{QImage::Format_RGB888, {}}, 8},
    {"16-bit", DisplayFormat::forDepth(16), 8},
    {"15-bit", DisplayFormat::forDepth(15), 8},
};

// Displays that lose it: a 256-colour palette and 4 bits a channel turn it
// black; a grey display turns it into a grey that is neither 0 nor 8.
const FormatCase Losing[] = {
    {"8-bit palette", DisplayFormat::forDepth(8), 0},
    {"12-bit", DisplayFormat::forDepth(12), 0},
    {"4-bit palette", DisplayFormat::forDepth(4), 0},
    {"grey", Grey, 2 + 256 * 2 + 65536 * 2},
};

} // namespace

TEST_F(HelpColourMode, OpensInItsDesignState)
{
    ColourModeDialog* dialog = openOn(DisplayFormat::forDepth(32));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->objectName(), "Form7");
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("作動環境の確認"));
    EXPECT_EQ(dialog->geometry(), QRect(259, 164, 229, 107));
    expectFixedWindow(dialog, Qt::Tool);
    EXPECT_TRUE(dialog->isVisible());

    auto* warning = dialog->findChild<QLabel*>("Label1");
    ASSERT_EQ(warning, dialog->warning());
    EXPECT_EQ(warning->text(),
              QStringLiteral(
                  "このカラーモードでは、正しく作動しません。色の設定を、フルにしてください。"));
    EXPECT_TRUE(warning->isVisible());
    EXPECT_TRUE(warning->wordWrap());
    EXPECT_EQ(warning->geometry(), QRect(8, 8, 201, 57));

    auto* ok = dialog->findChild<QPushButton*>("Command1");
    ASSERT_EQ(ok, dialog->okButton());
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(ok->geometry(), QRect(56, 56, 113, 25));
    EXPECT_FALSE(ok->autoDefault());
    EXPECT_FALSE(ok->isDefault());

    auto* probe = dialog->findChild<editor::ProbeCanvas*>("Picture1");
    ASSERT_EQ(probe, dialog->probeCanvas());
    EXPECT_EQ(probe->geometry(), QRect(120, 288, 49, 9));
    EXPECT_FALSE(dialog->rect().intersects(probe->geometry())) << "below the client area";
    EXPECT_EQ(probe->pixelValue(1, 1), 0xFFFFFF) << "white before the first check";
    EXPECT_EQ(probe->pixelValue(48, 8), 0xFFFFFF);
    EXPECT_EQ(probe->pixelValue(49, 0), -1);
    EXPECT_EQ(probe->pixelValue(0, -1), -1);

    auto* timer = dialog->findChild<platform::Timer*>("Timer1");
    ASSERT_EQ(timer, dialog->checkTimer());
    EXPECT_EQ(timer->interval(), 1);
}

TEST_F(HelpColourMode, ProbeCanvasHoldsItsImageInTheDisplaysFormat)
{
    for (const FormatCase& c : Losing) {
        SCOPED_TRACE(c.name);
        ColourModeDialog* dialog = openOn(c.format);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->probeCanvas()->image().format(), c.format.format);
        dialog->close();
        deliverPostedEvents();
        QCoreApplication::processEvents();
    }
}

TEST_F(HelpColourMode, ClosesAtItsFirstTickWhereTheProbeReadsBackUnchanged)
{
    for (const FormatCase& c : Keeping) {
        SCOPED_TRACE(c.name);
        ColourModeDialog* dialog = openOn(c.format);
        ASSERT_NE(dialog, nullptr);
        QPointer<editor::ProbeCanvas> probe = dialog->probeCanvas();
        EXPECT_TRUE(dialog->warning()->isVisible()) << "the warning shows until the check";
        tick();
        EXPECT_EQ(ColourModeDialog::current(), nullptr);
        EXPECT_EQ(openWindows("Form7"), 0);
        deliverPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_TRUE(probe.isNull()) << "closed with its controls";
    }
}

TEST_F(HelpColourMode, StaysWithItsWarningWhereTheProbeComesBackChanged)
{
    for (const FormatCase& c : Losing) {
        SCOPED_TRACE(c.name);
        ColourModeDialog* dialog = openOn(c.format);
        ASSERT_NE(dialog, nullptr);
        for (int i = 0; i < 50; ++i)
            tick();
        ASSERT_EQ(ColourModeDialog::current(), dialog) << "still open after 50 checks";
        EXPECT_EQ(dialog->probeCanvas()->pixelValue(1, 1), c.readBack);
        EXPECT_TRUE(dialog->warning()->isVisible());
        EXPECT_EQ(dialog->checkTimer()->interval(), 1) << "no code changes the interval";

        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        EXPECT_EQ(ColourModeDialog::current(), nullptr) << "OK closes it";
        tick(10);
        EXPECT_EQ(openWindows("Form7"), 0) << "and nothing warns again";
        deliverPostedEvents();
        QCoreApplication::processEvents();
    }
}

TEST_F(HelpColourMode, OnlyABlackReadBackShowsAHiddenWarningAgain)
{
    // A black read-back makes the warning visible; any other changed value
    // leaves the label as it is.
    const std::pair<DisplayFormat, bool> cases[] = {{DisplayFormat::forDepth(8), true},
                                                    {Grey, false}};
    for (const auto& [format, shown] : cases) {
        ColourModeDialog* dialog = openOn(format);
        ASSERT_NE(dialog, nullptr);
        dialog->warning()->setVisible(false);
        tick();
        ASSERT_EQ(ColourModeDialog::current(), dialog);
        EXPECT_EQ(dialog->warning()->isVisible(), shown);
        dialog->close();
        deliverPostedEvents();
        QCoreApplication::processEvents();
    }
}

TEST_F(HelpColourMode, TheCloseBoxEndsTheCheck)
{
    ColourModeDialog* dialog = openOn(DisplayFormat::forDepth(8));
    ASSERT_NE(dialog, nullptr);
    tick(3);
    QPointer<platform::Timer> timer = dialog->checkTimer();
    dialog->close();
    EXPECT_EQ(ColourModeDialog::current(), nullptr);
    ASSERT_FALSE(timer.isNull()) << "destroyed only once events are handled";
    EXPECT_EQ(timer->interval(), 0) << "its timer ends with it";
    tick(5);
    deliverPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(timer.isNull());
}

TEST_F(HelpColourMode, DisplayDepthsMapToFormats)
{
    const std::pair<int, QImage::Format> cases[] = {
        {32, QImage::Format_RGB32},   {24, QImage::Format_RGB32},   {16, QImage::Format_RGB16},
        {15, QImage::Format_RGB555},  {12, QImage::Format_RGB444},  {8, QImage::Format_Indexed8},
        {4, QImage::Format_Indexed8}, {1, QImage::Format_Indexed8},
    };
    for (const auto& [depth, format] : cases)
        EXPECT_EQ(DisplayFormat::forDepth(depth).format, format) << depth;
    const std::pair<int, int> paletteSizes[] = {{8, 256}, {4, 16}, {1, 2}};
    for (const auto& [depth, size] : paletteSizes) {
        const QList<QRgb> palette = DisplayFormat::forDepth(depth).palette;
        EXPECT_EQ(palette.size(), size) << depth;
        EXPECT_TRUE(palette.contains(qRgb(0, 0, 0))) << depth;
        EXPECT_TRUE(palette.contains(qRgb(255, 255, 255))) << depth;
        EXPECT_FALSE(palette.contains(qRgb(8, 0, 0))) << depth;
    }
    // Without a test's format, the check uses the screen's own depth.
    EXPECT_EQ(DisplayFormat::current().format,
              DisplayFormat::forDepth(QGuiApplication::primaryScreen()->depth()).format);
}
