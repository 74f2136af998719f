#pragma once

#include <QImage>
#include <QList>
#include <optional>

namespace pemo::editor {

// The colour format in which the display holds what is drawn: the pixel
// format of its images and, for a palette display, the colours it can show.
// The colour-mode check draws into an image of this format, so a display
// that cannot show a colour changes it as the real display would.
struct DisplayFormat
{
    QImage::Format format = QImage::Format_RGB32;
    QList<QRgb> palette; // only for the indexed formats

    // The format of the primary screen, or the one a test has put in its place.
    static DisplayFormat current();

    // The format of a display of `depth` bits a pixel: 24 and 32 keep every
    // colour, 16, 15 and 12 keep the top bits of each channel, 8 and fewer
    // show the colours of a fixed palette.
    static DisplayFormat forDepth(int depth);

    // Tests put a display format in place of the screen's here; an empty value
    // gives the screen's own back.
    static void setOverride(std::optional<DisplayFormat> format);
};

} // namespace pemo::editor
