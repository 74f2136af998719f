// The colour-mode check's probe on a real display of 15 or 16 bits a pixel,
// the depth the display was started with given in PEMO_XVFB_DEPTH.

#include "editor/startup/ColourModeDialog.h"
#include "editor/startup/DisplayFormat.h"
#include "editor/startup/ProbeCanvas.h"
#include "platform/Timer.h"
#include "tests/support/TestEnvironment.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace pemo;
using editor::ColourModeDialog;
using editor::DisplayFormat;
using editor::ProbeCanvas;

namespace {

int displayDepth()
{
    return qEnvironmentVariableIntValue("PEMO_XVFB_DEPTH");
}

} // namespace

TEST(HighColourDisplay, TheProbeHoldsItsImageInTheDisplaysFormat)
{
    const QImage::Format expected =
        displayDepth() == 15 ? QImage::Format_RGB555 : QImage::Format_RGB16;
    ASSERT_TRUE(displayDepth() == 15 || displayDepth() == 16) << displayDepth();
    EXPECT_EQ(DisplayFormat::current().format, expected);

    ProbeCanvas probe(nullptr, QSize(49, 9), Qt::white);
    EXPECT_EQ(probe.image().format(), expected);
    // Five bits of red: a colour between two levels comes back changed, as the
    // display shows it; RGB(8, 0, 0) lies on a level and comes back whole.
    const struct
    {
        QColor drawn;
        int readBack;
    } cases[] = {
        {QColor(9, 0, 0), 8},
        {QColor(15, 0, 0), 8},
        {QColor(8, 0, 0), 8},
        {QColor(255, 255, 255), 255 + 256 * 255 + 65536 * 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drawn.name().toStdString());
        probe.setPixel(1, 1, c.drawn);
        EXPECT_EQ(probe.pixelValue(1, 1), c.readBack);
    }
}

TEST(HighColourDisplay, TheColourModeCheckKeepsTheProbeColourAndCloses)
{
    ColourModeDialog* check = ColourModeDialog::showWindow();
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->warning()->isVisible()) << "the warning shows from the start";
    test::TestEnvironment::get().advance(1);
    EXPECT_EQ(ColourModeDialog::current(), nullptr)
        << "RGB(8, 0, 0) holds in 5 bits of red: the check passes";
}
