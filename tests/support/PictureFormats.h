#pragma once

#include "tests/support/Bitmaps.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <algorithm>
#include <utility>
#include <vector>

namespace pemo::test {

// Files in the picture formats besides BMP that the loader reads, put
// together field by field where no writer makes them: icons and cursors of
// any bit depth and colour count, GIFs with any screen, tables and blocks.

// One image of an icon or cursor: a bitmap (a 40-byte header, the colour
// table, the colour rows bottom row first, then the mask rows), or a PNG.
struct IconImage
{
    int width = 16;
    int height = 16;
    quint8 entryWidth = 16; // what the directory says; 0: the header's width
    quint8 entryHeight = 16;
    quint16 bitCount = 4;
    quint32 coloursUsed = 0; // the header's count of colours
    std::vector<QRgb> colours;
    QByteArray rows;
    QByteArray png; // when not empty, the image is this PNG file
};

// A 16 x 16 picture of 256 colours, each pixel its own.
inline QImage trueColourPicture()
{
    QImage picture(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            picture.setPixel(x, y, qRgb(16 * x + 3, 16 * y + 5, (x * y) % 256));
    return picture;
}

// A `width` x `height` picture in `colours` colours of a table of its own.
inline QImage indexedPicture(int colours, int width = 16, int height = 16)
{
    QImage picture(width, height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < colours; ++i)
        table.append(qRgb((37 * i + 11) % 256, (91 * i + 7) % 256, (13 * i + 200) % 256));
    picture.setColorTable(table);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, uint((x + 5 * y + x * y) % colours));
    return picture;
}

// `picture` as an icon image of `bitCount` bits a pixel, opaque everywhere:
// an indexed picture for up to eight bits, its colour table as the icon's.
inline IconImage iconImage(const QImage& picture, int bitCount)
{
    IconImage image;
    image.width = picture.width();
    image.height = picture.height();
    image.entryWidth = quint8(picture.width() < 256 ? picture.width() : 0);
    image.entryHeight = quint8(picture.height() < 256 ? picture.height() : 0);
    image.bitCount = quint16(bitCount);
    if (bitCount <= 8) {
        image.colours = coloursOf(picture);
        image.coloursUsed = quint32(image.colours.size());
    }
    image.rows = pixelRows(picture, bitCount);
    if (bitCount == 32) // the fourth byte of each pixel is its alpha
        for (qsizetype at = 3; at < image.rows.size(); at += 4)
            image.rows[at] = char(0xff);
    image.rows += QByteArray(((picture.width() + 31) / 32) * 4 * picture.height(), '\0');
    return image;
}

// An icon (type 1) or cursor (type 2) file of `images`, their data one after
// the other behind the directory.
inline QByteArray iconFile(const std::vector<IconImage>& images, quint16 type = 1)
{
    using bitmapbytes::put;
    QByteArray directory(6 + 16 * int(images.size()), '\0');
    put(directory, 2, type, 2);
    put(directory, 4, quint32(images.size()), 2);
    QByteArray data;
    for (size_t i = 0; i < images.size(); ++i) {
        const IconImage& image = images[i];
        QByteArray bytes = image.png;
        if (bytes.isEmpty()) {
            QByteArray header(40, '\0');
            put(header, 0, 40, 4);
            put(header, 4, quint32(image.width), 4);
            put(header, 8, quint32(image.height * 2), 4); // the colour rows and the mask
            put(header, 12, 1, 2);
            put(header, 14, image.bitCount, 2);
            put(header, 32, image.coloursUsed, 4);
            bytes = header;
            for (QRgb colour : image.colours)
                bytes.append(char(qBlue(colour)))
                    .append(char(qGreen(colour)))
                    .append(char(qRed(colour)))
                    .append('\0');
            bytes += image.rows;
        }
        const int entry = 6 + 16 * int(i);
        directory[entry] = char(image.entryWidth);
        directory[entry + 1] = char(image.entryHeight);
        directory[entry + 2] = char(image.colours.size() < 256 ? image.colours.size() : 0);
        // An icon's planes and bit count; a cursor's hot spot.
        put(directory, entry + 4, type == 1 ? 1 : 3, 2);
        put(directory, entry + 6, type == 1 ? image.bitCount : 5, 2);
        put(directory, entry + 8, quint32(bytes.size()), 4);
        put(directory, entry + 12, quint32(6 + 16 * images.size() + data.size()), 4);
        data += bytes;
    }
    return directory + data;
}

// The icon Qt 6.4 decodes from whatever the memory held: 4 bits a pixel,
// 16 x 16, its header's colour count 0x80000000, which Qt takes as negative.
inline QByteArray iconWithANegativeColourCount()
{
    QImage picture(16, 16, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < 16; ++i)
        table.append(qRgb(16 * i, 255 - 16 * i, 7 * i));
    picture.setColorTable(table);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            picture.setPixel(x, y, uint((x + 3 * y) % 16));
    IconImage image = iconImage(picture, 4);
    image.coloursUsed = 0x80000000u;
    return iconFile({image});
}

// The fields of a GIF with one image, its pixels coded as they come.
struct GifFields
{
    int screenWidth = 4;
    int screenHeight = 4;
    std::vector<QRgb> globalColours; // none, or 2, 4 … 256 of them
    int background = 0;
    int transparent = -1; // >= 0: a graphic control block gives this transparent index
    int left = 0;
    int top = 0;
    QImage image;                 // indexed
    std::vector<QRgb> ownColours; // none, or 2, 4 … 256 of them
    bool interlaced = false;
};

namespace gifbytes {

inline int tableBits(size_t colours)
{
    int bits = 1;
    while ((size_t(2) << (bits - 1)) < colours)
        ++bits;
    return bits;
}

inline QByteArray table(const std::vector<QRgb>& colours)
{
    QByteArray bytes;
    for (QRgb colour : colours)
        bytes.append(char(qRed(colour))).append(char(qGreen(colour))).append(char(qBlue(colour)));
    return bytes;
}

// LZW data of `indices` with a clear code before every two pixels, so the
// code size never grows; in sub-blocks of up to 255 bytes.
inline QByteArray lzw(const QByteArray& indices, int minimumSize)
{
    const int clear = 1 << minimumSize;
    const int codeSize = minimumSize + 1;
    QByteArray data;
    quint32 accumulator = 0;
    int bits = 0;
    const auto code = [&](int value) {
        accumulator |= quint32(value) << bits;
        bits += codeSize;
        while (bits >= 8) {
            data.append(char(accumulator & 0xff));
            accumulator >>= 8;
            bits -= 8;
        }
    };
    for (qsizetype i = 0; i < indices.size(); ++i) {
        if (i % 2 == 0)
            code(clear);
        code(uchar(indices[i]));
    }
    code(clear + 1);
    if (bits)
        data.append(char(accumulator & 0xff));
    QByteArray blocks(1, char(minimumSize));
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        blocks.append(char(block.size())).append(block);
    }
    return blocks.append('\0');
}

} // namespace gifbytes

inline QByteArray gifFile(const GifFields& f)
{
    using bitmapbytes::put;
    QByteArray file("GIF89a");
    QByteArray screen(7, '\0');
    put(screen, 0, quint32(f.screenWidth), 2);
    put(screen, 2, quint32(f.screenHeight), 2);
    if (!f.globalColours.empty())
        screen[4] = char(0x80 | (gifbytes::tableBits(f.globalColours.size()) - 1));
    screen[5] = char(f.background);
    file += screen + gifbytes::table(f.globalColours);
    if (f.transparent >= 0)
        file += QByteArray("\x21\xf9\x04\x01\x00\x00", 6) + char(f.transparent) + '\0';
    QByteArray descriptor(10, '\0');
    descriptor[0] = ',';
    put(descriptor, 1, quint32(f.left), 2);
    put(descriptor, 3, quint32(f.top), 2);
    put(descriptor, 5, quint32(f.image.width()), 2);
    put(descriptor, 7, quint32(f.image.height()), 2);
    if (!f.ownColours.empty())
        descriptor[9] = char(0x80 | (gifbytes::tableBits(f.ownColours.size()) - 1));
    if (f.interlaced)
        descriptor[9] = char(descriptor[9] | 0x40);
    file += descriptor + gifbytes::table(f.ownColours);

    std::vector<int> order; // the rows in the order they are coded
    for (const auto& [start, step] :
         f.interlaced ? std::vector<std::pair<int, int>>{{0, 8}, {4, 8}, {2, 4}, {1, 2}}
                      : std::vector<std::pair<int, int>>{{0, 1}})
        for (int y = start; y < f.image.height(); y += step)
            order.push_back(y);
    QByteArray indices;
    for (int y : order)
        for (int x = 0; x < f.image.width(); ++x)
            indices.append(char(f.image.pixelIndex(x, y)));
    const size_t colours = std::max(f.globalColours.size(), f.ownColours.size());
    file += gifbytes::lzw(indices, std::max(2, gifbytes::tableBits(colours)));
    return file + ';';
}

// `picture` written by Qt's writer for `format`, with `quality` where it has one.
inline QByteArray writtenByQt(const QImage& picture, const char* format, int quality = -1,
                              bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    writer.write(picture);
    return bytes;
}

} // namespace pemo::test
