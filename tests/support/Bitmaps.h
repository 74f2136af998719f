#pragma once

#include <QByteArray>
#include <QImage>
#include <QtEndian>
#include <vector>

namespace pemo::test {

// A Windows bitmap file put together field by field, for the files no writer
// makes: any header size, run-length pixel data, offsets and cuts anywhere.
struct BitmapFields
{
    quint32 infoSize = 40;
    // The 12-byte layout's 16-bit width, height, planes and bit count at the
    // start of the header, whatever size it says it is.
    bool coreFields = false;
    qint32 width = 1;
    qint32 height = 1; // negative: the rows run top-down
    quint16 bitCount = 8;
    quint32 compression = 0; // 0 none, 1 RLE8, 2 RLE4, 3 bit fields
    quint32 coloursUsed = 0; // the header's count of colours
    std::vector<QRgb> colours;
    // The three bit-field masks: inside the header from 108 bytes on, right
    // after it below that.
    std::vector<quint32> masks;
    QByteArray pixels;
    qint64 pixelOffset = -1; // -1: right after the colour table
};

namespace bitmapbytes {

inline void put(QByteArray& bytes, int at, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xff);
}

} // namespace bitmapbytes

inline QByteArray bitmapFile(const BitmapFields& f)
{
    using bitmapbytes::put;
    const bool core = f.infoSize == 12 || f.coreFields;
    QByteArray info(int(f.infoSize), '\0');
    put(info, 0, f.infoSize, 4);
    if (core) {
        put(info, 4, quint32(f.width), 2);
        put(info, 6, quint32(f.height), 2);
        put(info, 8, 1, 2);
        put(info, 10, f.bitCount, 2);
    } else {
        put(info, 4, quint32(f.width), 4);
        put(info, 8, quint32(f.height), 4);
        put(info, 12, 1, 2);
        put(info, 14, f.bitCount, 2);
        put(info, 16, f.compression, 4);
        put(info, 20, quint32(f.pixels.size()), 4);
        put(info, 24, 3780, 4); // 96 dpi
        put(info, 28, 3780, 4);
        put(info, 32, f.coloursUsed, 4);
    }
    QByteArray masks;
    for (size_t i = 0; i < f.masks.size(); ++i) {
        if (f.infoSize >= 108) {
            put(info, 40 + 4 * int(i), f.masks[i], 4);
        } else {
            masks.append(4, '\0');
            put(masks, masks.size() - 4, f.masks[i], 4);
        }
    }
    QByteArray table;
    for (QRgb colour : f.colours) {
        table.append(char(qBlue(colour))).append(char(qGreen(colour))).append(char(qRed(colour)));
        if (f.infoSize != 12)
            table.append('\0');
    }
    QByteArray headers = QByteArray(14, '\0') + info + masks + table;
    const qint64 offset = f.pixelOffset >= 0 ? f.pixelOffset : headers.size();
    if (offset > headers.size())
        headers.append(int(offset - headers.size()), '\0');
    QByteArray file = headers + f.pixels;
    file[0] = 'B';
    file[1] = 'M';
    put(file, 2, quint32(file.size()), 4);
    put(file, 10, quint32(offset), 4);
    return file;
}

// A picture's rows as a bitmap holds them, bottom row first (top row first
// for `topDown`), each padded to four bytes: colour-table indices for up to
// eight bits a pixel, blue, green, red (and a zero byte) for 24 and 32.
inline QByteArray pixelRows(const QImage& picture, int bitCount, bool topDown = false)
{
    QByteArray rows;
    const int stride = ((picture.width() * bitCount + 31) / 32) * 4;
    for (int n = 0; n < picture.height(); ++n) {
        const int y = topDown ? n : picture.height() - 1 - n;
        QByteArray row(stride, '\0');
        for (int x = 0; x < picture.width(); ++x) {
            if (bitCount >= 24) {
                const QRgb colour = picture.pixel(x, y);
                const int at = x * bitCount / 8;
                row[at] = char(qBlue(colour));
                row[at + 1] = char(qGreen(colour));
                row[at + 2] = char(qRed(colour));
                continue;
            }
            const int bit = x * bitCount;
            const int shift = 8 - bitCount - bit % 8;
            row[bit / 8] = char(uchar(row[bit / 8]) | (picture.pixelIndex(x, y) << shift));
        }
        rows += row;
    }
    return rows;
}

// Codes an indexed image as RLE8 (bitCount 8) or RLE4 (bitCount 4) as an
// encoder does: runs of alike pixels (for RLE4, of a repeated pair), absolute
// runs of the rest, an end of line after every row but the last and an end of
// bitmap after that. The bottom row comes first, or the top one for `topDown`.
inline QByteArray runLengthCoded(const QImage& indexed, int bitCount, bool topDown = false)
{
    QByteArray out;
    const auto pair = [&out](int a, int b) { out.append(char(a)).append(char(b)); };
    const int w = indexed.width();
    for (int n = 0; n < indexed.height(); ++n) {
        const int y = topDown ? n : indexed.height() - 1 - n;
        const auto at = [&](int x) { return indexed.pixelIndex(x, y); };
        // How many pixels from x on repeat the pattern that starts at x.
        const auto runFrom = [&](int x) {
            int run = 1;
            while (x + run < w && run < 255 &&
                   at(x + run) == (bitCount == 8 || run % 2 == 0 ? at(x) : at(x + 1)))
                ++run;
            return run;
        };
        const int longRun = bitCount == 8 ? 2 : 3;
        for (int x = 0; x < w;) {
            const int run = runFrom(x);
            if (run >= longRun || w - x < 3) {
                pair(run, bitCount == 8 ? at(x) : (at(x) << 4) | (run > 1 ? at(x + 1) : 0));
                x += run;
                continue;
            }
            int count = 1;
            while (x + count < w && count < 255 && runFrom(x + count) < longRun)
                ++count;
            if (count < 3) {
                pair(1, bitCount == 8 ? at(x) : at(x) << 4);
                ++x;
                continue;
            }
            pair(0, count);
            QByteArray bytes;
            for (int i = 0; i < count; ++i) {
                if (bitCount == 8)
                    bytes.append(char(at(x + i)));
                else if (i % 2 == 0)
                    bytes.append(char(at(x + i) << 4));
                else
                    bytes[i / 2] = char(uchar(bytes[i / 2]) | at(x + i));
            }
            if (bytes.size() % 2)
                bytes.append('\0');
            out += bytes;
            x += count;
        }
        if (n + 1 < indexed.height())
            pair(0, 0);
    }
    pair(0, 1);
    return out;
}

// A copy of an indexed image widened to the row a bitmap of `bitCount` bits
// a pixel stores for it, four bytes at a time: the padding pixels take index 0.
inline QImage withRowPadding(const QImage& indexed, int bitCount)
{
    const int stored = ((indexed.width() * bitCount + 31) / 32) * 32 / bitCount;
    QImage padded(stored, indexed.height(), QImage::Format_Indexed8);
    padded.setColorTable(indexed.colorTable());
    padded.fill(0);
    for (int y = 0; y < indexed.height(); ++y)
        for (int x = 0; x < indexed.width(); ++x)
            padded.scanLine(y)[x] = uchar(indexed.pixelIndex(x, y));
    return padded;
}

// Codes an indexed image as ImageMagick and GraphicsMagick write RLE8: each
// row with its padding as pixels of index 0, in runs of up to 255 alike
// pixels and no absolute runs, an end of line after every row and an end of
// bitmap after the last. For RLE4 (bitCount 4) the same, a run's byte holding
// its index twice. The bottom row comes first.
inline QByteArray runsWithRowPadding(const QImage& indexed, int bitCount)
{
    const QImage padded = withRowPadding(indexed, bitCount);
    QByteArray out;
    for (int y = padded.height() - 1; y >= 0; --y) {
        const uchar* line = padded.constScanLine(y);
        for (int x = 0; x < padded.width();) {
            int run = 1;
            while (x + run < padded.width() && run < 255 && line[x + run] == line[x])
                ++run;
            out.append(char(run)).append(char(bitCount == 8 ? line[x] : line[x] * 0x11));
            x += run;
        }
        out.append(char(0)).append(char(0));
    }
    return out.append(char(0)).append(char(1));
}

// An indexed image as those two tools write it with
// `-colors 256 -type Palette -compress RLE BMP3:`: a 40-byte header that
// counts 256 colours, all 256 in the table (black past the image's own), and
// the RLE8 runs of runsWithRowPadding.
inline QByteArray rle8AsTheToolsWrite(const QImage& indexed)
{
    BitmapFields f;
    f.width = indexed.width();
    f.height = indexed.height();
    f.compression = 1;
    f.coloursUsed = 256;
    const QList<QRgb> table = indexed.colorTable();
    f.colours.assign(table.begin(), table.end());
    f.colours.resize(256, qRgb(0, 0, 0));
    f.pixels = runsWithRowPadding(indexed, 8);
    return bitmapFile(f);
}

// An indexed copy of a picture of at most 256 colours, its colour table in
// the order the colours first appear (black first, when there is black).
inline QImage indexedCopy(const QImage& picture)
{
    QList<QRgb> table{qRgb(0, 0, 0)};
    QImage indexed(picture.size(), QImage::Format_Indexed8);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb colour = picture.pixel(x, y) | 0xff000000u;
            qsizetype index = table.indexOf(colour);
            if (index < 0) {
                index = table.size();
                table.append(colour);
            }
            indexed.scanLine(y)[x] = uchar(index);
        }
    }
    indexed.setColorTable(table);
    return indexed;
}

inline std::vector<QRgb> coloursOf(const QImage& indexed)
{
    const QList<QRgb> table = indexed.colorTable();
    return {table.begin(), table.end()};
}

} // namespace pemo::test
