#include "common/BitmapFile.h"

#include "common/FileBytes.h"
#include "common/ReaderChecks.h"

#include <QBuffer>
#include <QImageIOHandler>
#include <QImageReader>
#include <algorithm>

namespace pemo::picture {

namespace {

using namespace fileBytes;

constexpr quint64 FileHeaderBytes = 14;
constexpr quint32 CoreHeaderBytes = 12; // the old OS/2 header, with 16-bit sizes

enum Compression : quint32
{
    Uncompressed = 0,
    RunLength8 = 1,
    RunLength4 = 2,
    BitFields = 3,
};

// A bitmap's headers as Qt's reader takes them, and where it looks for the
// colour table and the pixels.
struct Layout
{
    quint32 infoSize = 0;
    qint64 width = 0;
    qint64 height = 0; // negative: the rows run top-down
    quint32 bitCount = 0;
    quint32 compression = Uncompressed;
    qint32 dotsPerMeterX = 0;
    qint32 dotsPerMeterY = 0;
    quint64 tableStart = 0;
    quint64 colours = 0; // entries in the colour table
    quint64 entryBytes = 4;
    quint64 firstRow = 0; // where the pixel data begins

    quint64 rows() const { return quint64(height < 0 ? -height : height); }
};

bool bitsFit(quint32 bitCount, quint32 compression)
{
    switch (compression) {
    case Uncompressed:
        return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 ||
               bitCount == 24 || bitCount == 32;
    case RunLength8:
        return bitCount == 8;
    case RunLength4:
        return bitCount == 4;
    case BitFields:
        return bitCount == 16 || bitCount == 32;
    }
    return false;
}

FileError readLayout(const QByteArray& data, Layout& layout)
{
    const quint64 fileSize = quint64(data.size());
    if (fileSize < FileHeaderBytes + CoreHeaderBytes)
        return damaged(u"ヘッダが途中で切れています");
    const quint32 pixelOffset = u32(data, 10);
    layout.infoSize = u32(data, 14);
    // Qt reads these sizes in the layouts they name and any other size in the
    // 12-byte one, where its fields would be others than the file holds.
    switch (layout.infoSize) {
    case CoreHeaderBytes:
    case 40:
    case 64:
    case 108:
    case 124:
        break;
    default:
        return damaged(u"ヘッダの種類がわかりません");
    }
    if (FileHeaderBytes + layout.infoSize > fileSize)
        return damaged(u"ヘッダが途中で切れています");

    quint32 planes = 0;
    quint32 coloursUsed = 0;
    if (layout.infoSize == CoreHeaderBytes) {
        // Signed, as Qt reads them: a negative height is a top-down bitmap.
        layout.width = qint16(u16(data, 18));
        layout.height = qint16(u16(data, 20));
        planes = u16(data, 22);
        layout.bitCount = u16(data, 24);
    } else {
        layout.width = qint32(u32(data, 18));
        layout.height = qint32(u32(data, 22));
        planes = u16(data, 26);
        layout.bitCount = u16(data, 28);
        layout.compression = u32(data, 30);
        layout.dotsPerMeterX = qint32(u32(data, 38));
        layout.dotsPerMeterY = qint32(u32(data, 42));
        coloursUsed = u32(data, 46);
    }
    if (layout.width <= 0 || layout.height == 0)
        return damaged(u"画素がありません");
    if (pixelOffset >= fileSize)
        return damaged(u"画素データの位置がファイルの外です");
    if (layout.compression > BitFields)
        return {FileFault::NotAPicture, {}}; // a JPEG or PNG inside, say: Qt reads none
    if (planes != 1 || !bitsFit(layout.bitCount, layout.compression))
        return damaged(u"画素の形式がわかりません");

    // The colour table follows the header, or the three bit-field masks that
    // follow a header too short to hold them; the pixels begin at the offset
    // the file header gives, but never before the end of the table.
    layout.entryBytes = layout.infoSize == CoreHeaderBytes ? 3 : 4;
    layout.tableStart = FileHeaderBytes + layout.infoSize +
                        (layout.compression == BitFields && layout.infoSize < 108 ? 12 : 0);
    layout.colours = layout.bitCount <= 8 ? (coloursUsed ? coloursUsed : 1u << layout.bitCount) : 0;
    if (layout.colours > 256)
        return damaged(u"色の数が多すぎます");
    const quint64 tableEnd = layout.tableStart + layout.colours * layout.entryBytes;
    if (tableEnd > fileSize)
        return layout.colours ? damaged(u"色の表が途中で切れています")
                              : damaged(u"ヘッダが途中で切れています");
    layout.firstRow = std::max<quint64>(pixelOffset, tableEnd);
    return {};
}

// Checks that the file holds every row of an uncompressed bitmap. A file
// that ends inside the padding of its last row holds every pixel: the
// padding is added here, since Qt reads a row of more than eight bits a
// pixel only whole.
FileError checkRows(QByteArray& data, const Layout& layout)
{
    const quint64 fileSize = quint64(data.size());
    const quint64 stride = ((quint64(layout.width) * layout.bitCount + 31) / 32) * 4;
    const quint64 rowBytes = (quint64(layout.width) * layout.bitCount + 7) / 8;
    const quint64 rows = layout.rows();
    if ((rows - 1) > (fileSize - layout.firstRow) / stride)
        return damaged(u"画素データが途中で切れています");
    const quint64 lastPixelEnd = layout.firstRow + (rows - 1) * stride + rowBytes;
    if (lastPixelEnd > fileSize)
        return damaged(u"画素データが途中で切れています");
    const quint64 end = layout.firstRow + rows * stride;
    if (end > fileSize)
        data.append(qsizetype(end - fileSize), '\0');
    return {};
}

uchar nibble(const uchar* bytes, int i)
{
    return i % 2 ? bytes[i / 2] & 0x0f : bytes[i / 2] >> 4;
}

// Decodes RLE8 and RLE4 pixel data into an indexed picture with the file's
// colour table, as Qt's reader does for a whole stream: the first row coded
// is the bottom one (the top one for a top-down bitmap). Every pixel starts
// as colour-table index 0, and the pixels the stream leaves out keep it:
// those a delta or an end of line passes over, and those after an end of
// bitmap that comes early. Pixels coded past a row's end are dropped, as the
// writers that code each row's padding as pixels expect; an absolute run
// still takes all its bytes. A stream may end without its end of bitmap, even
// inside a code, once it has coded the last pixel.
FileError decodeRunLengths(const QByteArray& data, const Layout& layout, QImage& image)
{
    const int width = int(layout.width);
    const int rows = int(layout.rows());
    QImage decoded;
    if (quint64(width) * quint64(rows) > 16384ull * 16384 ||
        !QImageIOHandler::allocateImage(QSize(width, rows), QImage::Format_Indexed8, &decoded))
        return {FileFault::NotAPicture, {}}; // more than Qt reads
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    QList<QRgb> table;
    for (quint64 i = 0; i < layout.colours; ++i) {
        const uchar* entry = bytes + layout.tableStart + i * layout.entryBytes;
        table.append(qRgb(entry[2], entry[1], entry[0]));
    }
    decoded.setColorTable(table);
    decoded.fill(0);
    decoded.setDotsPerMeterX(layout.dotsPerMeterX);
    decoded.setDotsPerMeterY(layout.dotsPerMeterY);

    const bool fourBits = layout.compression == RunLength4;
    const uchar* next = bytes + layout.firstRow;
    const uchar* const end = bytes + data.size();
    const auto take = [&](qsizetype count) -> const uchar* {
        if (end - next < count)
            return nullptr;
        const uchar* taken = next;
        next += count;
        return taken;
    };
    const auto line = [&](int row) {
        return decoded.scanLine(layout.height < 0 ? row : rows - 1 - row);
    };

    int x = 0;
    int row = 0;
    // Where the stream ends: read, once the last pixel is coded.
    const auto ended = [&]() -> FileError {
        if (row < rows - 1 || x < width)
            return damaged(u"画素データが途中で切れています");
        image = decoded;
        return {};
    };
    while (row < rows) {
        const uchar* code = take(2);
        if (!code)
            return ended();
        if (code[0] > 0) { // a run of code[0] pixels: the index, or for RLE4 its two in turn
            const int kept = std::min<int>(code[0], width - x);
            uchar* pixels = line(row) + x;
            for (int i = 0; i < kept; ++i)
                pixels[i] = fourBits ? nibble(code + 1, i % 2) : code[1];
            x += kept;
            continue;
        }
        switch (code[1]) {
        case 0: // end of line
            x = 0;
            ++row;
            break;
        case 1: // end of bitmap
            image = decoded;
            return {};
        case 2: { // delta: right and up
            const uchar* step = take(2);
            if (!step)
                return ended();
            x += step[0];
            row += step[1];
            if (x > width || row >= rows)
                return damaged(u"画素の移動先が絵の外です");
            break;
        }
        default: { // an absolute run of code[1] pixels, its bytes padded to an even count
            const int count = code[1];
            const int kept = std::min(count, width - x);
            const qsizetype length = fourBits ? (count + 1) / 2 : count;
            const qsizetype keptLength = fourBits ? (kept + 1) / 2 : kept;
            // A run the file cuts short is read only where it still holds the
            // last row's last pixels.
            const bool whole = end - next >= length + length % 2;
            if (!whole && (row < rows - 1 || x + kept < width || end - next < keptLength))
                return ended();
            uchar* pixels = line(row) + x;
            for (int i = 0; i < kept; ++i)
                pixels[i] = fourBits ? nibble(next, i) : next[i];
            next = whole ? next + length + length % 2 : end;
            x += kept;
            break;
        }
        }
    }
    // An end of line moved past the last row: every row is coded, and Qt's
    // reader stops there too.
    image = decoded;
    return {};
}

} // namespace

FileError decodePicture(QByteArray bytes, QImage& image)
{
    image = QImage();
    const bool bitmap = bytes.startsWith("BM");
    if (bitmap) {
        Layout layout;
        if (FileError problem = readLayout(bytes, layout); !problem.ok())
            return problem;
        if (layout.compression == RunLength8 || layout.compression == RunLength4)
            return decodeRunLengths(bytes, layout, image);
        if (FileError problem = checkRows(bytes, layout); !problem.ok())
            return problem;
    }
    if (FileError problem = checkForQtReader(bytes); !problem.ok())
        return problem;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // A checked bitmap goes to the reader its check speaks for, Qt's BMP one.
    QImageReader reader(&buffer, bitmap ? QByteArray("bmp") : QByteArray());
    reader.setDecideFormatFromContent(!bitmap);
    image = reader.read();
    if (image.isNull())
        return {FileFault::NotAPicture, {}};
    return {};
}

} // namespace pemo::picture
