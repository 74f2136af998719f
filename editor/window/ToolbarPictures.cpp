#include "editor/window/ToolbarPictures.h"

#include <QPainter>
#include <QPolygon>
#include <cmath>

namespace pemo::editor {

namespace {

// The standard 16-colour palette.
constexpr QRgb Black = 0xff000000;
constexpr QRgb Maroon = 0xff800000;
constexpr QRgb Olive = 0xff808000;
constexpr QRgb Navy = 0xff000080;
constexpr QRgb Silver = 0xffc0c0c0;
constexpr QRgb Grey = 0xff808080;
constexpr QRgb Red = 0xffff0000;
constexpr QRgb Yellow = 0xffffff00;
constexpr QRgb Blue = 0xff0000ff;
constexpr QRgb White = 0xffffffff;

// Draws a small bitmap glyph: '#' is a pixel of `colour`, anything else is
// left alone.
void drawGlyph(QPainter& painter, int left, int top, std::initializer_list<const char*> rows,
               QRgb colour)
{
    int y = top;
    for (const char* row : rows) {
        for (int x = 0; row[x] != '\0'; ++x) {
            if (row[x] == '#')
                painter.fillRect(left + x, y, 1, 1, QColor::fromRgb(colour));
        }
        ++y;
    }
}

void outlinedPolygon(QPainter& painter, const QPolygon& shape, QRgb fill, QRgb outline)
{
    painter.setPen(QColor::fromRgb(outline));
    painter.setBrush(QColor::fromRgb(fill));
    painter.drawPolygon(shape);
}

void outlinedRect(QPainter& painter, int left, int top, int right, int bottom, QRgb fill,
                  QRgb outline)
{
    painter.setPen(QColor::fromRgb(outline));
    painter.setBrush(QColor::fromRgb(fill));
    painter.drawRect(left, top, right - left, bottom - top);
}

void drawNewPages(QPainter& painter)
{
    // Three pages, each further up and to the right, the front one with a
    // folded corner.
    outlinedRect(painter, 13, 1, 28, 19, White, Black);
    outlinedRect(painter, 9, 5, 24, 23, White, Black);
    outlinedPolygon(painter, QPolygon({{4, 9}, {16, 9}, {20, 13}, {20, 28}, {4, 28}}), White,
                    Black);
    painter.setPen(QColor::fromRgb(Black));
    painter.drawLine(16, 9, 16, 13);
    painter.drawLine(16, 13, 20, 13);
    // The mouse pointer over the front page's lower right corner.
    const QPoint tip(18, 18);
    QPolygon arrow({{0, 0}, {0, 11}, {3, 8}, {5, 13}, {7, 12}, {5, 7}, {9, 7}});
    arrow.translate(tip);
    outlinedPolygon(painter, arrow, White, Black);
}

void drawFloppy(QPainter& painter)
{
    // Body with its write-protect corner cut off.
    outlinedPolygon(painter, QPolygon({{3, 3}, {26, 3}, {28, 5}, {28, 28}, {3, 28}}), Grey, Black);
    // The white label above, with two written lines.
    outlinedRect(painter, 7, 3, 24, 14, White, Black);
    painter.setPen(QColor::fromRgb(Navy));
    painter.drawLine(9, 7, 22, 7);
    painter.drawLine(9, 10, 22, 10);
    // The dark shutter below, with its window.
    outlinedRect(painter, 9, 19, 22, 28, Black, Black);
    painter.fillRect(17, 21, 3, 6, QColor::fromRgb(Grey));
}

QImage tiltedFloppy()
{
    // The front view turned by 45 degrees about the centre and made a little
    // smaller, sampled pixel by pixel so no colour is blended.
    QImage front(32, 32, QImage::Format_ARGB32);
    front.fill(Qt::transparent);
    {
        QPainter painter(&front);
        drawFloppy(painter);
    }
    QImage tilted(32, 32, QImage::Format_ARGB32);
    tilted.fill(Qt::transparent);
    const double turn = std::acos(-1.0) / 4;
    const double scale = 0.75;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const double dx = (x + 0.5 - 16) / scale;
            const double dy = (y + 0.5 - 16) / scale;
            const int sx = int(std::floor(16 + dx * std::cos(turn) + dy * std::sin(turn)));
            const int sy = int(std::floor(16 - dx * std::sin(turn) + dy * std::cos(turn)));
            if (front.valid(sx, sy))
                tilted.setPixel(x, y, front.pixel(sx, sy));
        }
    }
    return tilted;
}

void drawFolderBack(QPainter& painter)
{
    outlinedPolygon(painter,
                    QPolygon({{2, 9}, {4, 7}, {11, 7}, {13, 9}, {26, 9}, {26, 27}, {2, 27}}), Olive,
                    Black);
}

void drawOpenFolder(QPainter& painter)
{
    drawFolderBack(painter);
    // The front flap, opened towards the viewer.
    outlinedPolygon(painter, QPolygon({{2, 27}, {8, 15}, {31, 15}, {26, 27}}), Yellow, Black);
}

void drawFolderSheet(QPainter& painter)
{
    drawFolderBack(painter);
    // The sheet stands out of the folder.
    outlinedRect(painter, 8, 1, 23, 22, White, Black);
    painter.setPen(QColor::fromRgb(Black));
    for (int y = 4; y <= 16; y += 3)
        painter.drawLine(10, y, 21, y);
    outlinedPolygon(painter, QPolygon({{2, 27}, {6, 17}, {30, 17}, {26, 27}}), Yellow, Black);
}

void drawRunButton(QPainter& painter)
{
    painter.fillRect(3, 3, 26, 26, QColor::fromRgb(Silver));
    painter.setPen(QColor::fromRgb(White));
    painter.drawLine(3, 3, 28, 3);
    painter.drawLine(3, 3, 3, 28);
    painter.setPen(QColor::fromRgb(Grey));
    painter.drawLine(4, 27, 27, 27);
    painter.drawLine(27, 4, 27, 27);
    painter.setPen(QColor::fromRgb(Black));
    painter.drawLine(3, 28, 28, 28);
    painter.drawLine(28, 3, 28, 28);
    // The outlined triangle pointing right.
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(QPolygon({{11, 8}, {11, 23}, {21, 15}, {21, 16}}));
}

void drawStop(QPainter& painter)
{
    outlinedPolygon(
        painter,
        QPolygon({{10, 1}, {21, 1}, {30, 10}, {30, 21}, {21, 30}, {10, 30}, {1, 21}, {1, 10}}), Red,
        Maroon);
    drawGlyph(painter, 4, 12, {".####", "#....", "#....", ".###.", "....#", "....#", "####."},
              White);
    drawGlyph(painter, 10, 12, {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."},
              White);
    drawGlyph(painter, 16, 12, {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},
              White);
    drawGlyph(painter, 22, 12, {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."},
              White);
}

void drawHelpBubble(QPainter& painter)
{
    const QPolygon tail({{7, 18}, {4, 29}, {15, 20}});
    // The grey shadow, then the white bubble over it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(Grey));
    painter.drawEllipse(4, 4, 26, 20);
    painter.drawPolygon(tail.translated(2, 2));
    painter.setPen(QColor::fromRgb(Black));
    painter.setBrush(QColor::fromRgb(White));
    painter.drawEllipse(1, 1, 26, 20);
    painter.drawPolygon(tail);
    painter.setPen(Qt::NoPen);
    painter.drawRect(8, 17, 6, 3);
    // The blue question mark.
    drawGlyph(painter, 11, 4,
              {".#####.", "##...##", "##...##", "....##.", "...##..", "...##..", ".......",
               "...##..", "...##.."},
              Blue);
}

QImage draw32(ToolbarPictures::Picture picture)
{
    if (picture == ToolbarPictures::Picture::TiltedFloppy)
        return tiltedFloppy();
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    using P = ToolbarPictures::Picture;
    switch (picture) {
    case P::NewPages:
        drawNewPages(painter);
        break;
    case P::Floppy:
        drawFloppy(painter);
        break;
    case P::TiltedFloppy:
        break;
    case P::OpenFolder:
        drawOpenFolder(painter);
        break;
    case P::FolderSheet:
        drawFolderSheet(painter);
        break;
    case P::RunButton:
        drawRunButton(painter);
        break;
    case P::Stop:
        drawStop(painter);
        break;
    case P::HelpBubble:
        drawHelpBubble(painter);
        break;
    }
    return image;
}

} // namespace

QImage ToolbarPictures::image(Picture picture, int size)
{
    const QImage full = draw32(picture);
    if (size == 32)
        return full;
    // The small version samples the large one, so it keeps its 16 colours.
    return full.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QIcon ToolbarPictures::icon(Picture picture)
{
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(image(picture, 32)));
    icon.addPixmap(QPixmap::fromImage(image(picture, 16)));
    return icon;
}

const QList<QRgb>& ToolbarPictures::palette()
{
    static const QList<QRgb> colours = {
        Black, Maroon, 0xff008000, Olive,  Navy, 0xff800080, 0xff008080, Silver,
        Grey,  Red,    0xff00ff00, Yellow, Blue, 0xffff00ff, 0xff00ffff, White,
    };
    return colours;
}

} // namespace pemo::editor
