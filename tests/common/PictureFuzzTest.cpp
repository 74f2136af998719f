#include "common/BitmapFile.h"

#include "tests/support/AllocatorFill.h"
#include "tests/support/Bitmaps.h"
#include "tests/support/PictureFormats.h"

#include <QImageReader>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>
#include <vector>

using namespace pemo;
using namespace pemo::picture;
using namespace pemo::test;

// Every format the loader reads, each from a few well-formed files mutated in
// a fixed way: cut at every length, each header byte set to values that
// break fields (0, 1, 0x7f, 0x80, 0xff, digits, a blank, a bit flipped, one
// up, one down), and a few hundred random changes from a fixed seed. Each
// mutated file is decoded twice, while the allocator hands out blocks of 0x00
// bytes and then of 0x80 bytes: a file must give the same result both times,
// the same refusal or the same picture. A picture that changes with the fill
// has pixels that no byte of the file set.

namespace {

// The formats Qt reads here, each by the name of its own reader.
const std::vector<std::string> FuzzedFormats = {"bmp", "png", "jpeg", "gif", "ico", "cur",
                                                "pbm", "pgm", "ppm",  "xbm", "xpm"};

struct Seed
{
    const char* what;
    QByteArray bytes;
    // The bytes from the start that are set to every breaking value; the
    // rest only get cut and changed at random.
    qsizetype headerBytes;
    qsizetype pngAt = -1; // where a PNG file begins inside, for its checksums
};

quint32 crc32(const char* data, qsizetype size)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xffffffffu;
    for (qsizetype i = 0; i < size; ++i)
        c = table[(c ^ uchar(data[i])) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

// Sets the checksum of every whole chunk of the PNG file at `at`, so that a
// changed field reaches the reader instead of failing its checksum.
QByteArray withPngChecksums(QByteArray bytes, qsizetype at)
{
    for (qsizetype chunk = at + 8; chunk + 12 <= bytes.size();) {
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + chunk);
        if (length > quint64(bytes.size() - chunk - 12))
            break;
        const quint32 sum = crc32(bytes.constData() + chunk + 4, qsizetype(length) + 4);
        qToBigEndian(sum, bytes.data() + chunk + 8 + length);
        chunk += 12 + qsizetype(length);
    }
    return bytes;
}

// Where the data of a PNG's first image chunk begins (its zlib header
// included), or of a JPEG's scan: what comes before is the header.
qsizetype pngHeaderBytes(const QByteArray& bytes)
{
    const qsizetype data = bytes.indexOf("IDAT");
    return data < 0 ? bytes.size() : std::min(bytes.size(), data + 4 + 2);
}
qsizetype jpegHeaderBytes(const QByteArray& bytes)
{
    const qsizetype scan = bytes.indexOf("\xff\xda");
    if (scan < 0 || scan + 4 > bytes.size())
        return bytes.size();
    return std::min(bytes.size(), scan + 2 + qFromBigEndian<quint16>(bytes.constData() + scan + 2));
}

using Visit = std::function<void(const QString& what, const QByteArray& bytes)>;

void forEachMutation(const Seed& seed, quint32 randomSeed, const Visit& visit)
{
    const QByteArray& whole = seed.bytes;
    const auto visitMended = [&](const QString& what, const QByteArray& bytes) {
        visit(what, bytes);
        if (seed.pngAt >= 0 && seed.pngAt < bytes.size()) {
            const QByteArray mended = withPngChecksums(bytes, seed.pngAt);
            if (mended != bytes)
                visit(what + QStringLiteral(", checksums mended"), mended);
        }
    };

    for (qsizetype length = 0; length < whole.size(); ++length)
        visit(QStringLiteral("cut to %1 bytes").arg(length), whole.left(length));

    for (qsizetype at = 0; at < std::min(seed.headerBytes, whole.size()); ++at) {
        const uchar was = uchar(whole[at]);
        const uchar values[] = {0x00,
                                0x01,
                                0x7f,
                                0x80,
                                0xff,
                                '0',
                                '9',
                                ' ',
                                uchar(was ^ 0x01),
                                uchar(was ^ 0x10),
                                uchar(was + 1),
                                uchar(was - 1)};
        for (size_t i = 0; i < std::size(values); ++i) {
            const uchar value = values[i];
            if (value == was || std::find(values, values + i, value) != values + i)
                continue;
            QByteArray bytes = whole;
            bytes[at] = char(value);
            visitMended(QStringLiteral("byte %1 set to 0x%2").arg(at).arg(value, 2, 16, QChar('0')),
                        bytes);
        }
    }

    QRandomGenerator random(randomSeed);
    for (int n = 0; n < 300; ++n) {
        QByteArray bytes = whole;
        const int changes = 1 + int(random.bounded(4));
        for (int i = 0; i < changes; ++i) {
            // Half of the changes fall in the header.
            const qsizetype range =
                random.bounded(2) ? std::min(seed.headerBytes, whole.size()) : whole.size();
            const qsizetype at = qsizetype(random.bounded(quint32(range)));
            if (random.bounded(2))
                bytes[at] = char(uchar(bytes[at]) ^ (1u << random.bounded(8)));
            else
                bytes[at] = char(random.bounded(256));
        }
        if (random.bounded(4) == 0)
            bytes.truncate(qsizetype(random.bounded(quint32(bytes.size()))));
        visitMended(QStringLiteral("random change %1").arg(n), bytes);
    }
}

// Discards Qt's warnings, which the readers give by the thousand here.
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// Sends what is written to stderr nowhere while it lives: libpng writes its
// errors there itself.
class QuietStderr
{
public:
    QuietStderr() : m_saved(::dup(STDERR_FILENO))
    {
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        ::dup2(null, STDERR_FILENO);
        ::close(null);
    }
    ~QuietStderr()
    {
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int m_saved;
};

QImage translucentPicture()
{
    QImage picture = trueColourPicture().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if ((x + y) % 3 == 0)
                picture.setPixel(x, y, qRgba(0, 0, 0, 0));
    return picture;
}

QByteArray text(const QString& s)
{
    return s.toLatin1();
}

// A portable anymap in its text form: `magic`, the size, the largest value
// (but for P1) and `perPixel` values for each pixel.
QByteArray plainAnymap(const char* magic, int width, int height, int largest, int perPixel)
{
    QString s = QStringLiteral("%1\n# a comment\n%2 %3\n").arg(magic).arg(width).arg(height);
    if (largest > 0)
        s += QString::number(largest) + u'\n';
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < perPixel; ++c)
                s += QString::number(largest > 0 ? (x * 7 + y * 13 + c * 29) % (largest + 1)
                                                 : (x + y) % 2) +
                     u' ';
        s += u'\n';
    }
    return text(s);
}

// A portable anymap in its binary form with 16-bit samples.
QByteArray wideAnymap(const char* magic, int width, int height, int largest, int perPixel)
{
    QByteArray bytes =
        text(QStringLiteral("%1 %2 %3 %4\n").arg(magic).arg(width).arg(height).arg(largest));
    for (int i = 0; i < width * height * perPixel; ++i) {
        const int value = (i * 37) % (largest + 1);
        bytes.append(char(value >> 8)).append(char(value & 0xff));
    }
    return bytes;
}

QByteArray runLengthBitmap(int bitCount)
{
    const QImage picture = indexedPicture(bitCount == 8 ? 40 : 16, 13, 6);
    BitmapFields f;
    f.width = picture.width();
    f.height = picture.height();
    f.bitCount = quint16(bitCount);
    f.compression = bitCount == 8 ? 1 : 2;
    f.colours = coloursOf(picture);
    f.coloursUsed = quint32(f.colours.size());
    f.pixels = runLengthCoded(picture, bitCount);
    return bitmapFile(f);
}

Seed plain(const char* what, const QByteArray& bytes)
{
    return {what, bytes, std::min<qsizetype>(bytes.size(), 160)};
}

Seed png(const char* what, const QImage& picture)
{
    const QByteArray bytes = writtenByQt(picture, "png");
    return {what, bytes, pngHeaderBytes(bytes), 0};
}

Seed jpeg(const char* what, const QImage& picture, bool progressive = false)
{
    const QByteArray bytes = writtenByQt(picture, "jpeg", 90, progressive);
    return {what, bytes, jpegHeaderBytes(bytes)};
}

// An icon or cursor; a PNG image in it is its first or second.
Seed icon(const char* what, const std::vector<IconImage>& images, quint16 type = 1)
{
    const QByteArray bytes = iconFile(images, type);
    qsizetype pngAt = -1;
    for (size_t i = 0; i < images.size() && i < 2; ++i)
        if (!images[i].png.isEmpty())
            pngAt = qFromLittleEndian<quint32>(bytes.constData() + 6 + 16 * i + 12);
    // The directory, the first image's header and the start of what follows.
    const qsizetype header = 6 + 16 * qsizetype(images.size()) + 40 + 24;
    return {what, bytes, std::min(bytes.size(), header), pngAt};
}

IconImage pngIconImage()
{
    IconImage image;
    image.png = writtenByQt(translucentPicture(), "png");
    image.bitCount = 32;
    return image;
}

std::vector<Seed> seedsOf(const std::string& format)
{
    const QImage rgb = trueColourPicture();
    if (format == "bmp")
        return {plain("24 bits", writtenByQt(rgb, "bmp")),
                plain("8 bits", writtenByQt(indexedPicture(40), "bmp")),
                plain("1 bit",
                      writtenByQt(indexedPicture(2).convertToFormat(QImage::Format_Mono), "bmp")),
                plain("RLE8", runLengthBitmap(8)), plain("RLE4", runLengthBitmap(4))};
    if (format == "png")
        return {
            png("true colour", rgb),
            png("with alpha", translucentPicture()),
            png("palette", indexedPicture(16)),
            png("grey", rgb.convertToFormat(QImage::Format_Grayscale8)),
            png("one bit", indexedPicture(2).convertToFormat(QImage::Format_Mono)),
            png("16 bits a channel", translucentPicture().convertToFormat(QImage::Format_RGBA64))};
    if (format == "jpeg")
        return {jpeg("baseline", rgb), jpeg("progressive", rgb, true),
                jpeg("grey", rgb.convertToFormat(QImage::Format_Grayscale8))};
    if (format == "gif") {
        const QImage frame = indexedPicture(4, 2, 3);
        GifFields full;
        full.image = indexedPicture(16, 8, 8);
        full.screenWidth = 8;
        full.screenHeight = 8;
        full.globalColours = coloursOf(full.image);
        GifFields part; // on the background colour of the screen's table
        part.image = frame;
        part.left = 1;
        part.top = 1;
        part.background = 2;
        part.globalColours = coloursOf(indexedPicture(4));
        GifFields own; // a table of its own, the whole screen
        own.image = indexedPicture(16, 4, 4);
        own.ownColours = coloursOf(own.image);
        GifFields ownPart = part; // a table of its own, the rest transparent
        ownPart.ownColours = coloursOf(frame);
        ownPart.transparent = 9;
        GifFields interlaced = full;
        interlaced.image = indexedPicture(16, 5, 19);
        interlaced.screenWidth = 5;
        interlaced.screenHeight = 19;
        interlaced.interlaced = true;
        return {plain("whole screen", gifFile(full)), plain("part of the screen", gifFile(part)),
                plain("own colours", gifFile(own)),
                plain("own colours, part of the screen", gifFile(ownPart)),
                plain("interlaced", gifFile(interlaced))};
    }
    if (format == "ico") {
        IconImage fewColours = iconImage(indexedPicture(3), 4);
        IconImage wide = iconImage(indexedPicture(16, 20, 12), 4);
        wide.entryWidth = 0; // the width and height from the header
        wide.entryHeight = 0;
        return {icon("1 bit", {iconImage(indexedPicture(2), 1)}),
                icon("4 bits", {iconImage(indexedPicture(16), 4)}),
                icon("4 bits, 3 colours", {fewColours}),
                icon("8 bits", {iconImage(indexedPicture(40), 8)}),
                icon("24 bits", {iconImage(rgb, 24)}),
                icon("32 bits", {iconImage(rgb, 32)}),
                icon("size from the header", {wide}),
                icon("PNG", {pngIconImage()}),
                icon("4 bits and PNG", {iconImage(indexedPicture(16), 4), pngIconImage()})};
    }
    if (format == "cur")
        return {icon("4 bits", {iconImage(indexedPicture(16), 4)}, 2),
                icon("32 bits", {iconImage(rgb, 32)}, 2), icon("PNG", {pngIconImage()}, 2)};
    if (format == "pbm") {
        const QImage mono = indexedPicture(2, 13, 7).convertToFormat(QImage::Format_Mono);
        return {plain("binary", writtenByQt(mono, "pbm")),
                plain("text", plainAnymap("P1", 13, 7, 0, 1))};
    }
    if (format == "pgm")
        return {plain("binary", writtenByQt(rgb.convertToFormat(QImage::Format_Grayscale8), "pgm")),
                plain("text", plainAnymap("P2", 9, 7, 255, 1)),
                plain("text, largest 1000", plainAnymap("P2", 9, 7, 1000, 1)),
                plain("binary, 16 bits", wideAnymap("P5", 9, 7, 65535, 1))};
    if (format == "ppm")
        return {plain("binary", writtenByQt(rgb, "ppm")),
                plain("text", plainAnymap("P3", 9, 7, 255, 3)),
                plain("text, largest 15", plainAnymap("P3", 9, 7, 15, 3)),
                plain("binary, 16 bits", wideAnymap("P6", 9, 7, 1000, 3))};
    if (format == "xbm")
        return {plain("16 x 16",
                      writtenByQt(indexedPicture(2).convertToFormat(QImage::Format_Mono), "xbm")),
                plain("13 x 5",
                      writtenByQt(indexedPicture(2, 13, 5).convertToFormat(QImage::Format_Mono),
                                  "xbm"))};
    if (format == "xpm")
        return {plain("16 colours", writtenByQt(indexedPicture(16), "xpm")),
                plain("transparent", writtenByQt(translucentPicture(), "xpm")),
                plain("100 colours", writtenByQt(indexedPicture(100, 12, 12), "xpm"))};
    return {};
}

class PictureFuzz : public testing::TestWithParam<std::string>
{
};

} // namespace

// Every format Qt reads here is fuzzed below; a new one would go unfuzzed.
TEST(PictureFormats, EveryFormatQtReadsIsFuzzed)
{
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        const std::string name = format == "jpg" ? "jpeg" : format.toStdString();
        EXPECT_NE(std::find(FuzzedFormats.begin(), FuzzedFormats.end(), name), FuzzedFormats.end())
            << name << " is read but not fuzzed";
    }
}

TEST_P(PictureFuzz, AMutatedFileGivesTheSameUnderEitherAllocatorFill)
{
    const std::vector<Seed> seeds = seedsOf(GetParam());
    ASSERT_FALSE(seeds.empty());
    const QtMessageHandler previous = qInstallMessageHandler(quiet);
    const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
    std::optional<QuietStderr> quietStderr;
#if !defined(__SANITIZE_ADDRESS__) // whose reports must be seen
    quietStderr.emplace();
#endif

    int tried = 0;
    std::vector<std::string> differing;
    quint32 randomSeed = 20250611;
    for (const Seed& seed : seeds) {
        SCOPED_TRACE(seed.what);
        QImage whole;
        ASSERT_TRUE(decodePicture(seed.bytes, whole).ok()) << "the well-formed file reads";
        ASSERT_FALSE(whole.isNull());
        forEachMutation(seed, randomSeed++, [&](const QString& what, const QByteArray& bytes) {
            ++tried;
            if (!sameOutcome(decodeUnderFill(bytes, ZeroFill), decodeUnderFill(bytes, HighBitFill)))
                differing.push_back(std::string(seed.what) + ": " + what.toStdString());
        });
    }
    quietStderr.reset();
    std::string list;
    for (size_t i = 0; i < differing.size() && i < 20; ++i)
        list += "\n  " + differing[i];
    EXPECT_TRUE(differing.empty())
        << differing.size() << " of " << tried
        << " mutated files read differently under the two fills:" << list;
}

INSTANTIATE_TEST_SUITE_P(, PictureFuzz, testing::ValuesIn(FuzzedFormats),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });
