#include "editor/help/Artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>

namespace pemo::editor {

namespace {

// Block letters, five cells wide and seven high; '#' is a square.
using Glyph = std::array<const char*, 7>;

constexpr Glyph LetterP = {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."};
constexpr Glyph LetterE = {"#####", "#....", "#....", "####.", "#....", "#....", "#####"};
constexpr Glyph LetterM = {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"};
constexpr Glyph LetterO = {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};

// Two shades per letter: its cells run from the light one at the top to the
// dark one at the bottom.
struct Shades
{
    QColor light;
    QColor dark;
};

const std::array<Shades, 4>& letterShades()
{
    static const std::array<Shades, 4> shades = {{
        {QColor(232, 72, 64), QColor(204, 48, 48)},   // P: red
        {QColor(248, 168, 40), QColor(232, 140, 24)}, // E: orange
        {QColor(72, 176, 88), QColor(48, 148, 72)},   // M: green
        {QColor(64, 128, 216), QColor(40, 100, 192)}, // O: blue
    }};
    return shades;
}

QColor blend(const Shades& shades, qreal t)
{
    auto mix = [t](int a, int b) { return int(a + (b - a) * t + 0.5); };
    return QColor(mix(shades.light.red(), shades.dark.red()),
                  mix(shades.light.green(), shades.dark.green()),
                  mix(shades.light.blue(), shades.dark.blue()));
}

void drawGlyph(QPainter& painter, const Glyph& glyph, QPointF origin, qreal cell, qreal gap,
               const Shades& shades)
{
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 5; ++column) {
            if (glyph[row][column] != '#')
                continue;
            const QRectF square(origin.x() + column * cell, origin.y() + row * cell, cell - gap,
                                cell - gap);
            painter.fillRect(square, blend(shades, row / 6.0));
        }
}

} // namespace

QImage Artwork::logo()
{
    QImage image(LogoWidth, LogoHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);

    // The word: four letters of 5 x 7 squares of 10 pixels, 12 pixels apart.
    constexpr int cell = 10;
    constexpr int spacing = 12;
    constexpr int wordWidth = 4 * 5 * cell + 3 * spacing - 1;
    const int left = (LogoWidth - wordWidth) / 2;
    constexpr int top = 36;
    const std::array<const Glyph*, 4> word = {&LetterP, &LetterE, &LetterM, &LetterO};
    for (int i = 0; i < 4; ++i)
        drawGlyph(painter, *word[i], QPointF(left + i * (5 * cell + spacing), top), cell, 1,
                  letterShades()[i]);

    // A row of program pixels below, fading from dark to light in the colours
    // of the letters, on a thin grey rule.
    constexpr int rowTop = 134;
    constexpr int pixel = 11;
    constexpr int count = 20;
    const int rowLeft = (LogoWidth - count * pixel) / 2;
    painter.fillRect(QRect(rowLeft - 6, rowTop + pixel + 6, count * pixel + 11, 2),
                     QColor(200, 200, 200));
    for (int i = 0; i < count; ++i) {
        const Shades& shades = letterShades()[(i / 5) % 4];
        const QColor colour = (i % 5) % 2 == 0 ? shades.light : shades.dark;
        const qreal lighten = 100 + (i % 5) * 12;
        painter.fillRect(QRect(rowLeft + i * pixel, rowTop, pixel - 2, pixel - 2),
                         colour.lighter(int(lighten)));
    }
    // A small cursor after the row, like a line waiting for its code.
    painter.fillRect(QRect(rowLeft + count * pixel + 2, rowTop - 2, 2, pixel + 2),
                     QColor(90, 90, 90));
    return image;
}

QImage Artwork::iconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal margin = size / 32.0;
    const QRectF tile(margin, margin, size - 2 * margin, size - 2 * margin);
    QPainterPath rounded;
    rounded.addRoundedRect(tile, size / 6.0, size / 6.0);
    painter.fillPath(rounded, Qt::white);
    painter.setPen(QPen(QColor(64, 128, 216), size / 16.0));
    painter.drawPath(rounded);

    // The block letter P, its cells in the four colours of the logo.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int cell = std::max(1, size * 3 / 32);
    const QPoint origin((size - 5 * cell) / 2, (size - 7 * cell) / 2);
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 5; ++column) {
            if (LetterP[row][column] != '#')
                continue;
            const Shades& shades = letterShades()[(row + column) % 4];
            painter.fillRect(QRect(origin.x() + column * cell, origin.y() + row * cell, cell, cell),
                             shades.light);
        }
    return image;
}

QIcon Artwork::applicationIcon()
{
    // Made once: every window that bears it shares the one icon, so the
    // toolkit's caches keep one set of its pictures however many windows
    // have shown it.
    // Kept to the end of the process, past the application itself.
    static const QIcon* const icon = [] {
        auto* made = new QIcon;
        for (int size : {16, 32, 48, 64, 128})
            made->addPixmap(QPixmap::fromImage(iconImage(size)));
        return made;
    }();
    return *icon;
}

} // namespace pemo::editor
