#include "editor/startup/DisplayFormat.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace pemo::editor {

namespace {

std::optional<DisplayFormat>& overridden()
{
    static std::optional<DisplayFormat> format;
    return format;
}

// The palette of a display with 2^depth colours: a colour cube with as many
// levels a channel as fit, grey steps in what is left over. Which colours a
// real palette display holds depends on its colour map; dark reds such as
// RGB(8, 0, 0) are in none of the usual ones.
QList<QRgb> paletteFor(int depth)
{
    const int size = 1 << std::clamp(depth, 1, 8);
    int levels = 2;
    while ((levels + 1) * (levels + 1) * (levels + 1) <= size)
        ++levels;
    if (levels * levels * levels > size)
        return {qRgb(0, 0, 0), qRgb(255, 255, 255)};

    QList<QRgb> palette;
    for (int r = 0; r < levels; ++r)
        for (int g = 0; g < levels; ++g)
            for (int b = 0; b < levels; ++b)
                palette << qRgb(255 * r / (levels - 1), 255 * g / (levels - 1),
                                255 * b / (levels - 1));
    const int greys = size - int(palette.size());
    for (int i = 1; i <= greys; ++i) {
        const int grey = 255 * i / (greys + 1);
        palette << qRgb(grey, grey, grey);
    }
    return palette;
}

} // namespace

DisplayFormat DisplayFormat::forDepth(int depth)
{
    if (depth >= 24)
        return {QImage::Format_RGB32, {}};
    if (depth >= 16)
        return {QImage::Format_RGB16, {}};
    if (depth >= 15)
        return {QImage::Format_RGB555, {}};
    if (depth >= 12)
        return {QImage::Format_RGB444, {}};
    return {QImage::Format_Indexed8, paletteFor(depth)};
}

DisplayFormat DisplayFormat::current()
{
    if (overridden())
        return *overridden();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return forDepth(screen ? screen->depth() : 24);
}

void DisplayFormat::setOverride(std::optional<DisplayFormat> format)
{
    overridden() = std::move(format);
}

} // namespace pemo::editor
