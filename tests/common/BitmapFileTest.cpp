#include "common/ProgramPicture.h"

#include "tests/support/Bitmaps.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <malloc.h>
#include <vector>

using namespace pemo;
using namespace pemo::picture;
using namespace pemo::test;

namespace {

// The colour table of the test pictures: every index a colour of its own, and
// index 0 no black, so that a pixel left at index 0 is told from one never
// written and from one made black.
std::vector<QRgb> testColours(int count = 16)
{
    std::vector<QRgb> colours;
    for (int i = 0; i < count; ++i)
        colours.push_back(qRgb(40 + 12 * i, 200 - 9 * i, 3 + 7 * i));
    return colours;
}

// A picture drawn as rows of colour-table indices in hex digits, top row
// first, in the test colours.
QImage pictureOf(const std::vector<const char*>& rows)
{
    const int width = int(qstrlen(rows.front()));
    QImage image(width, int(rows.size()), QImage::Format_Indexed8);
    const std::vector<QRgb> colours = testColours();
    image.setColorTable(QList<QRgb>(colours.begin(), colours.end()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < width; ++x)
            image.scanLine(y)[x] = uchar(QByteArray(1, rows[y][x]).toInt(nullptr, 16));
    return image;
}

QByteArray stream(std::initializer_list<int> bytes)
{
    QByteArray out;
    for (int b : bytes)
        out.append(char(b));
    return out;
}

QByteArray runLengthFile(int bitCount, int width, int height, const QByteArray& pixels)
{
    BitmapFields f;
    f.width = width;
    f.height = height;
    f.bitCount = quint16(bitCount);
    f.compression = bitCount == 8 ? 1 : 2;
    f.coloursUsed = 16;
    f.colours = testColours();
    f.pixels = pixels;
    return bitmapFile(f);
}

QByteArray rle8(const QByteArray& pixels)
{
    return runLengthFile(8, 4, 3, pixels);
}
QByteArray rle4(const QByteArray& pixels)
{
    return runLengthFile(4, 5, 2, pixels);
}

// An uncompressed bitmap of `picture` in `bitCount` bits a pixel.
BitmapFields plainFields(const QImage& picture, int bitCount, quint32 infoSize = 40)
{
    BitmapFields f;
    f.infoSize = infoSize;
    f.width = picture.width();
    f.height = picture.height();
    f.bitCount = quint16(bitCount);
    if (bitCount <= 8) {
        f.colours = coloursOf(picture);
        f.coloursUsed = quint32(f.colours.size());
    }
    f.pixels = pixelRows(picture, bitCount);
    return f;
}

QByteArray cut(const QByteArray& bytes, int dropped)
{
    return bytes.left(bytes.size() - dropped);
}

// Whether two pictures are the same byte for byte: format, size, colour
// table and every pixel's bits, so that an index past the colour table counts
// as well.
bool samePixels(const QImage& a, const QImage& b)
{
    if (a.format() != b.format() || a.size() != b.size() || a.colorTable() != b.colorTable())
        return false;
    const size_t rowBytes = (size_t(a.width()) * size_t(a.depth()) + 7) / 8;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), rowBytes) != 0)
            return false;
    return true;
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Loads a picture while the allocator fills every block it hands out with
// `fill` (glibc's M_PERTURB), so a pixel that no byte of the file set shows
// the fill.
LoadResult loadUnderFill(const QString& path, int fill)
{
    mallopt(M_PERTURB, fill);
    const auto reset = qScopeGuard([] { mallopt(M_PERTURB, 0); });
    return loadPicture(path);
}

// The two runs of a file that holds a damaged bitmap must both refuse it, or
// both give the same picture; `expected`, when given, is that picture.
void expectFromTheFileAlone(const QString& path, const std::vector<const char*>& expected)
{
    const LoadResult first = loadUnderFill(path, 0x55);
    const LoadResult second = loadUnderFill(path, 0xaa);
    if (expected.empty()) {
        EXPECT_EQ(first.error.fault, FileFault::Damaged);
        EXPECT_EQ(second.error.fault, FileFault::Damaged);
        EXPECT_FALSE(first.error.detail.isEmpty()) << "a damaged bitmap says what is wrong";
        if (first.ok() && second.ok()) {
            EXPECT_TRUE(samePixels(first.image, second.image))
                << "pixels that change with the allocator's fill";
        }
        return;
    }
    ASSERT_TRUE(first.ok()) << first.error.detail.toStdString();
    ASSERT_TRUE(second.ok()) << second.error.detail.toStdString();
    const QImage want = pictureOf(expected).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(first.image.convertToFormat(QImage::Format_RGB32), want);
    EXPECT_EQ(second.image.convertToFormat(QImage::Format_RGB32), want);
}

struct DamagedFile
{
    const char* what;
    QByteArray bytes;
    std::vector<const char*> pixels; // top row first; none: refused as damaged
};

} // namespace

// The test below sees a pixel no byte of the file set only as long as the
// allocator's fill reaches the picture's memory.
TEST(BitmapFile, TheAllocatorsFillShowsInAFreshPicture)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's allocator fills memory its own way";
#endif
    const auto fresh = [](int fill) {
        mallopt(M_PERTURB, fill);
        const auto reset = qScopeGuard([] { mallopt(M_PERTURB, 0); });
        QImage image(5, 3, QImage::Format_Indexed8);
        return QByteArray(reinterpret_cast<const char*>(image.constBits()),
                          qsizetype(image.sizeInBytes()));
    };
    EXPECT_NE(fresh(0x55), fresh(0xaa))
        << "glibc's per-thread cache hands blocks out unfilled: run with "
           "GLIBC_TUNABLES=glibc.malloc.tcache_count=0, as CTest does";
}

// Pixel data that ends early, goes past its rows or past the file, headers
// that Qt reads otherwise than their size says, and fields that do not go
// together: every such picture is refused, or read from the file's bytes
// alone. The pixels a run-length stream leaves out (a delta's or an end of
// line's gap, the rows after an early end of bitmap) take colour-table index
// 0; those it codes past a row's end are dropped.
TEST(BitmapFile, ADamagedBitmapIsRefusedOrReadFromItsOwnBytes)
{
    const QImage rgb = pictureOf({"12", "34"});

    BitmapFields odd;
    odd.infoSize = 42; // Qt reads every size but 40, 64, 108 and 124 as the 12-byte layout
    odd.coreFields = true;
    odd.width = 2;
    odd.height = 2;
    odd.bitCount = 24;
    odd.pixels = pixelRows(rgb, 24);
    QByteArray oddBytes = bitmapFile(odd);
    oddBytes[14 + 16] = 1; // where the 40-byte layout keeps the compression

    BitmapFields v4 = plainFields(pictureOf({"1230", "3210"}), 8, 108);
    v4.pixelOffset = 54; // inside the header: the rows begin after the colour table
    BitmapFields v5 = plainFields(rgb, 24, 124);
    v5.pixelOffset = 54;
    BitmapFields fields = plainFields(rgb, 32);
    fields.compression = 3;
    fields.masks = {0xff0000, 0xff00, 0xff};
    fields.pixelOffset = 54; // before the masks: the rows begin after them
    BitmapFields topDownCore = plainFields(rgb, 24, 12);
    topDownCore.height = -2; // Qt reads the 12-byte layout's height as signed
    topDownCore.pixels = pixelRows(rgb, 24, true);
    // Three bytes a colour behind the 12-byte header, and the rows right
    // after them: four bytes a colour would reach past the file's end.
    const BitmapFields core4 = plainFields(rgb, 4, 12);

    // A whole RLE8 bitmap in the 40-byte layout, but with a header size of 42:
    // were that size taken for the 40-byte layout, it would be decoded.
    BitmapFields oddRunLength;
    oddRunLength.infoSize = 42;
    oddRunLength.width = 4;
    oddRunLength.height = 3;
    oddRunLength.compression = 1;
    oddRunLength.colours = testColours();
    oddRunLength.coloursUsed = 16;
    oddRunLength.pixels = stream({4, 1, 0, 0, 4, 2, 0, 0, 4, 3, 0, 1});
    BitmapFields manyColours = oddRunLength;
    manyColours.infoSize = 40;
    manyColours.colours = testColours(300);
    manyColours.coloursUsed = 300;
    BitmapFields fourBitRle8 = oddRunLength;
    fourBitRle8.infoSize = 40;
    fourBitRle8.bitCount = 4;

    const std::vector<DamagedFile> rows = {
        {"header size 42, cut after its first row", cut(oddBytes, 8), {}},
        {"header size 42, whole", oddBytes, {}},
        {"108-byte header, offset inside it, cut by a row", cut(bitmapFile(v4), 4), {}},
        {"108-byte header, offset inside it, whole", bitmapFile(v4), {"1230", "3210"}},
        {"124-byte header, offset inside it, cut by a row", cut(bitmapFile(v5), 8), {}},
        {"124-byte header, offset inside it, whole", bitmapFile(v5), {"12", "34"}},
        {"bit fields, offset before the masks, cut by a row", cut(bitmapFile(fields), 8), {}},
        {"bit fields, offset before the masks, whole", bitmapFile(fields), {"12", "34"}},
        {"top-down 12-byte header, cut by a row", cut(bitmapFile(topDownCore), 8), {}},
        {"top-down 12-byte header, whole", bitmapFile(topDownCore), {"12", "34"}},
        {"12-byte header, 4 bits a pixel", bitmapFile(core4), {"12", "34"}},
        {"header size 42 over a whole RLE8 bitmap", bitmapFile(oddRunLength), {}},
        {"RLE8 with 300 colours", bitmapFile(manyColours), {}},
        {"RLE8 at 4 bits a pixel", bitmapFile(fourBitRle8), {}},

        {"RLE8 with no pixel data", rle8({}), {}},
        {"RLE8 ended after its first row", rle8(stream({4, 1, 0, 0})), {}},
        {"RLE8 ended after a run's count", rle8(stream({4, 1, 0, 0, 2})), {}},
        {"RLE8 cut inside an absolute run", rle8(stream({4, 1, 0, 0, 0, 4, 2, 3})), {}},
        {"RLE8 cut before an absolute run's padding",
         rle8(stream({4, 1, 0, 0, 0, 3, 2, 3, 4})),
         {}},
        {"RLE8 cut after a delta's escape", rle8(stream({4, 1, 0, 2})), {}},
        {"RLE8 cut inside a delta", rle8(stream({4, 1, 0, 2, 1})), {}},
        {"RLE8 run past its row", rle8(stream({5, 1, 0, 1})), {"0000", "0000", "1111"}},
        {"RLE8 absolute run past its row, taking its dropped pixels' bytes",
         rle8(stream({2, 1, 0, 4, 1, 2, 0, 0, 4, 3, 0, 0, 4, 5, 0, 1})),
         {"0000", "5555", "1112"}},
        {"RLE8 odd absolute run past its row, taking its padding byte",
         rle8(stream({3, 1, 0, 3, 2, 0, 0, 0, 0, 0, 4, 5, 0, 1})),
         {"0000", "5555", "1112"}},
        {"RLE8 delta out of the picture", rle8(stream({0, 2, 0, 3, 0, 1})), {}},
        {"RLE8 delta gap",
         rle8(stream({1, 1, 0, 2, 2, 1, 1, 3, 0, 0, 4, 5, 0, 1})),
         {"5555", "0003", "1000"}},
        {"RLE8 end-of-line gaps",
         rle8(stream({2, 1, 0, 0, 3, 2, 0, 0, 4, 3, 0, 1})),
         {"3333", "2220", "1100"}},
        {"RLE8 end of bitmap after the first row",
         rle8(stream({4, 1, 0, 1})),
         {"0000", "0000", "1111"}},
        {"RLE8 end of bitmap at once", rle8(stream({0, 1})), {"0000", "0000", "0000"}},
        {"RLE8 ended after its last pixel",
         rle8(stream({4, 1, 0, 0, 4, 2, 0, 0, 4, 3})),
         {"3333", "2222", "1111"}},
        {"RLE8 ended by an end of line past the last row",
         rle8(stream({4, 1, 0, 0, 4, 2, 0, 0, 4, 3, 0, 0})),
         {"3333", "2222", "1111"}},

        {"RLE4 ended after its first row", rle4(stream({5, 0x12, 0, 0})), {}},
        {"RLE4 cut inside an absolute run", rle4(stream({5, 0x12, 0, 0, 0, 5, 0x34})), {}},
        {"RLE4 cut before the padding of the last pixels' absolute run",
         rle4(stream({5, 0x12, 0, 0, 0, 5, 0x34, 0x56, 0x70})),
         {"34567", "12121"}},
        {"RLE4 cut inside a delta", rle4(stream({0, 2, 3})), {}},
        {"RLE4 run past its row", rle4(stream({6, 0x12, 0, 1})), {"00000", "12121"}},
        {"RLE4 absolute run past its row, taking its dropped pixels' bytes",
         rle4(stream({2, 0x12, 0, 6, 0x34, 0x56, 0, 0, 5, 0x77, 0, 0, 5, 0x88, 0, 1})),
         {"88888", "12345"}},
        {"RLE4 delta gap", rle4(stream({2, 0x12, 0, 2, 1, 1, 2, 0x34, 0, 1})), {"00034", "12000"}},
        {"RLE4 end-of-line gaps", rle4(stream({3, 0x12, 0, 0, 1, 0x50, 0, 1})), {"50000", "12100"}},
        {"RLE4 end of bitmap after the first row",
         rle4(stream({5, 0x12, 0, 1})),
         {"00000", "12121"}},
        {"RLE4 odd absolute run",
         rle4(stream({0, 3, 0x12, 0x30, 2, 0x44, 0, 0, 5, 0x55, 0, 1})),
         {"55555", "12344"}},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("picture");
    for (const DamagedFile& row : rows) {
        SCOPED_TRACE(row.what);
        writeBytes(path, row.bytes);
        expectFromTheFileAlone(path, row.pixels);
    }
}

// A run-length stream cut anywhere before its last pixel is refused, and one
// cut anywhere after it, inside a code or before its end of bitmap, gives the
// whole stream's picture: at every byte of streams that hold every kind of
// code, and of streams that code the row padding as pixels.
TEST(BitmapFile, ARunLengthStreamCutBeforeItsLastPixelIsRefused)
{
    using File = QByteArray (*)(const QByteArray&);
    const File rle8Of3x2 = [](const QByteArray& pixels) { return runLengthFile(8, 3, 2, pixels); };
    const File rle4Of3x2 = [](const QByteArray& pixels) { return runLengthFile(4, 3, 2, pixels); };
    const struct
    {
        const char* what;
        File file;
        QByteArray whole;
        qsizetype lastPixelEnd; // how many of its bytes code every pixel
        std::vector<const char*> pixels;
    } streams[] = {
        {"RLE8",
         rle8,
         stream({1, 1, 0, 2, 1, 0, 2, 2, 0, 0, 0, 3, 3, 4, 5, 0, 1, 6, 0, 0, 4, 7, 0, 1}),
         22,
         {"7777", "3456", "1022"}},
        {"RLE4",
         rle4,
         stream({2, 0x12, 0, 2, 1, 0, 2, 0x33, 0, 0, 0, 3, 0x45, 0x60, 2, 0x77, 0, 1}),
         16,
         {"45677", "12033"}},
        {"RLE8, absolute runs with the row padding",
         rle8Of3x2,
         stream({0, 4, 1, 2, 3, 0, 0, 0, 0, 4, 4, 5, 6, 0, 0, 0, 0, 1}),
         13,
         {"456", "123"}},
        {"RLE4, absolute runs and a run of the row padding",
         rle4Of3x2,
         stream({0, 4, 0x12, 0x30, 4, 0, 0, 0, 0, 5, 0x45, 0x60, 0, 0, 0, 0, 0, 1}),
         12,
         {"456", "123"}},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("picture");
    for (const auto& s : streams) {
        SCOPED_TRACE(s.what);
        for (qsizetype length = 0; length <= s.whole.size(); ++length) {
            SCOPED_TRACE(length);
            writeBytes(path, s.file(s.whole.left(length)));
            expectFromTheFileAlone(path,
                                   length < s.lastPixelEnd ? std::vector<const char*>{} : s.pixels);
        }
    }
}

// A whole, well-formed run-length bitmap gives the very picture Qt's own
// reader gives for it: size, format, colour table, resolution and every pixel.
TEST(BitmapFile, AWholeRunLengthBitmapReadsAsQtReadsIt)
{
    QRandomGenerator random(20240611);
    const struct
    {
        int bitCount;
        int width;
        int height;
        quint32 infoSize;
        bool topDown;
        int colours;   // in the table; the header says 0 for a full one
        int offsetGap; // bytes between the colour table and the pixels
    } shapes[] = {
        {8, 1, 1, 40, false, 256, 0},   {8, 45, 5, 40, false, 16, 0},
        {8, 7, 3, 108, false, 5, 6},    {8, 260, 2, 124, false, 200, 0},
        {8, 9, 4, 40, true, 16, 2},     {4, 1, 1, 40, false, 16, 0},
        {4, 45, 5, 40, false, 16, 0},   {4, 11, 3, 108, false, 7, 4},
        {4, 300, 2, 124, false, 16, 0}, {4, 6, 4, 40, true, 3, 0},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("picture");
    for (const auto& shape : shapes) {
        SCOPED_TRACE(testing::Message()
                     << "RLE" << shape.bitCount << " " << shape.width << "x" << shape.height
                     << " header " << shape.infoSize << (shape.topDown ? " top-down" : ""));
        QImage source(shape.width, shape.height, QImage::Format_Indexed8);
        QList<QRgb> table;
        for (int i = 0; i < shape.colours; ++i)
            table.append(qRgb(int(random.bounded(256)), int(random.bounded(256)), i % 256));
        source.setColorTable(table);
        const int indices = std::min(shape.colours, 1 << shape.bitCount);
        for (int y = 0; y < shape.height; ++y) {
            uchar* line = source.scanLine(y);
            for (int x = 0; x < shape.width; ++x) // runs of alike pixels and pairs among odd ones
                line[x] = x > 1 && random.bounded(3) ? line[x - 1 - int(random.bounded(2))]
                                                     : uchar(random.bounded(indices));
        }

        BitmapFields f;
        f.infoSize = shape.infoSize;
        f.width = shape.width;
        f.height = shape.topDown ? -shape.height : shape.height;
        f.bitCount = quint16(shape.bitCount);
        f.compression = shape.bitCount == 8 ? 1 : 2;
        f.colours = coloursOf(source);
        f.coloursUsed = shape.colours == (1 << shape.bitCount) ? 0 : quint32(shape.colours);
        f.pixels = runLengthCoded(source, shape.bitCount, shape.topDown);
        f.pixelOffset = 14 + shape.infoSize + 4 * shape.colours + shape.offsetGap;
        const QByteArray bytes = bitmapFile(f);
        writeBytes(path, bytes);

        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader qtReader(&buffer, "bmp");
        const QImage byQt = qtReader.read();
        const LoadResult loaded = loadPicture(path);
        if (byQt.isNull() || !loaded.ok()) {
            ADD_FAILURE() << "Qt: " << qtReader.errorString().toStdString()
                          << "; here: " << loaded.error.detail.toStdString();
            continue;
        }
        EXPECT_EQ(loaded.image.format(), byQt.format());
        EXPECT_EQ(loaded.image.size(), byQt.size());
        EXPECT_EQ(loaded.image.colorTable(), byQt.colorTable());
        EXPECT_EQ(loaded.image.dotsPerMeterX(), byQt.dotsPerMeterX());
        EXPECT_EQ(loaded.image.dotsPerMeterY(), byQt.dotsPerMeterY());
        EXPECT_TRUE(samePixels(loaded.image, byQt)) << "the pixels differ from Qt's";
        EXPECT_TRUE(samePixels(loaded.image, source)) << "the pixels differ from those coded";
    }
}

// ImageMagick and GraphicsMagick code each row's padding as pixels, so where
// the width is no multiple of four their runs go past a row's end: those
// pixels are dropped, from runs and absolute runs alike, at every width of
// each padding a row can have. Qt's reader gives the same pixels for the
// RLE8 files these tools write.
TEST(BitmapFile, PixelsCodedPastARowsEndAreDropped)
{
    QRandomGenerator random(20240612);
    const std::vector<QRgb> colours = testColours();
    QTemporaryDir dir;
    const QString path = dir.filePath("picture");
    for (const int bitCount : {8, 4}) {
        for (const int width : {1, 2, 3, 5, 6, 7, 8, 42, 43, 44, 45, 46, 47, 48, 49}) {
            // Rows that end in a run of index 0, which the padding joins; in
            // another index, the padding a run of its own; and all index 0.
            QImage source(width, 3, QImage::Format_Indexed8);
            source.setColorTable(QList<QRgb>(colours.begin(), colours.end()));
            for (int y = 0; y < source.height(); ++y) {
                uchar* line = source.scanLine(y);
                for (int x = 0; x < width; ++x)
                    line[x] =
                        x > 0 && random.bounded(3) == 0 ? line[x - 1] : uchar(random.bounded(16));
            }
            source.scanLine(0)[width - 1] = 0;
            source.scanLine(0)[std::max(0, width - 2)] = 0;
            source.scanLine(1)[width - 1] = uchar(1 + width % 15);
            std::fill_n(source.scanLine(2), width, uchar(0));

            BitmapFields rle4;
            rle4.width = width;
            rle4.height = source.height();
            rle4.bitCount = 4;
            rle4.compression = 2;
            rle4.colours = colours;
            rle4.coloursUsed = 16;
            rle4.pixels = runsWithRowPadding(source, 4);
            BitmapFields absolute = rle4;
            absolute.bitCount = quint16(bitCount);
            absolute.compression = bitCount == 8 ? 1 : 2;
            absolute.pixels = runLengthCoded(withRowPadding(source, bitCount), bitCount);
            const struct
            {
                const char* coder;
                QByteArray bytes;
                bool asTheToolsWrite;
            } files[] = {
                {"in runs", bitCount == 8 ? rle8AsTheToolsWrite(source) : bitmapFile(rle4),
                 bitCount == 8},
                {"with absolute runs", bitmapFile(absolute), false},
            };
            for (const auto& file : files) {
                SCOPED_TRACE(testing::Message()
                             << "RLE" << bitCount << ", " << width << " wide, " << file.coder);
                writeBytes(path, file.bytes);
                const LoadResult loaded = loadPicture(path);
                EXPECT_TRUE(loaded.ok()) << loaded.error.detail.toStdString();
                if (!loaded.ok())
                    continue;
                EXPECT_EQ(loaded.image.convertToFormat(QImage::Format_RGB32),
                          source.convertToFormat(QImage::Format_RGB32))
                    << "the pixels differ from those coded";
                if (file.asTheToolsWrite) {
                    QBuffer buffer;
                    buffer.setData(file.bytes);
                    buffer.open(QIODevice::ReadOnly);
                    EXPECT_TRUE(samePixels(loaded.image, QImageReader(&buffer, "bmp").read()))
                        << "the pixels differ from Qt's";
                }
            }
        }
    }
}
