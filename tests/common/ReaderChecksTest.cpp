#include "common/BitmapFile.h"

#include "tests/support/AllocatorFill.h"
#include "tests/support/PictureFormats.h"

#include <QBuffer>
#include <QImageReader>
#include <gtest/gtest.h>
#include <vector>

using namespace pemo;
using namespace pemo::picture;
using namespace pemo::test;

namespace {

// What Qt's own reader gives for `bytes`, the format taken from the content.
DecodeOutcome readByQt(const QByteArray& bytes, int fill)
{
    return underFill(fill, [&bytes] {
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        DecodeOutcome outcome;
        outcome.image = reader.read();
        return outcome;
    });
}

// The colours the programs read of a picture: alpha left out.
QImage colours(const QImage& picture)
{
    return picture.convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_RGB32);
}

void put32(QByteArray& bytes, int at, quint32 value)
{
    bitmapbytes::put(bytes, at, value, 4);
}

constexpr int FirstImage = 6 + 16; // where the image of a one-image icon begins

// An icon of `picture` whose header counts `count` colours and whose colour
// table holds them all.
QByteArray moreColours(const QImage& picture, int bitCount, int count)
{
    IconImage image = iconImage(picture, bitCount);
    while (int(image.colours.size()) < count)
        image.colours.push_back(qRgb(int(image.colours.size()), 1, 2));
    image.coloursUsed = quint32(count);
    return iconFile({image});
}

struct IconCase
{
    const char* what;
    QByteArray bytes;
    QImage expected; // null: refused
    FileFault refusal = FileFault::Damaged;
};

} // namespace

// Why icons are checked: Qt 6.4's reader takes a colour count from 0x80000000
// on as negative and decodes this 4-bit icon as a 32-bit one, from memory
// for three quarters of each row. A GIF whose first image covers part of the
// screen, with a table of its own, is painted around from that table before
// it is read.
TEST(ReaderChecks, QtsOwnReadersGiveLeftoverMemoryForTheseFiles)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's allocator fills memory its own way";
#endif
    GifFields gif;
    gif.image = indexedPicture(4, 2, 2);
    gif.left = 1;
    gif.top = 1;
    gif.globalColours = {qRgb(1, 2, 3), qRgb(4, 5, 6)};
    gif.background = 1;
    gif.ownColours = {qRgb(9, 9, 9), qRgb(8, 8, 8), qRgb(7, 7, 7), qRgb(6, 6, 6)};
    for (const QByteArray& bytes : {iconWithANegativeColourCount(), gifFile(gif)}) {
        const DecodeOutcome first = readByQt(bytes, ZeroFill);
        const DecodeOutcome second = readByQt(bytes, HighBitFill);
        ASSERT_FALSE(first.image.isNull());
        EXPECT_FALSE(samePicture(first.image, second.image))
            << "Qt reads this file from its bytes alone now: the check may go";
    }
}

// An icon or cursor whose directory, header, colour table or rows the file
// does not hold, whose bit depth Qt does not decode, or whose colour count
// its depth cannot hold, is refused as damaged. Whole icons of every depth, a
// cursor and an icon in PNG read with their own pixels under either fill.
TEST(ReaderChecks, AnIconIsReadFromItsOwnBytesOrRefusedAsDamaged)
{
    const QImage sixteen = indexedPicture(16);
    const QByteArray plain = iconFile({iconImage(sixteen, 4)});
    const auto changed = [&plain](int at, quint32 value, int size = 4) {
        QByteArray bytes = plain;
        bitmapbytes::put(bytes, at, value, size);
        return bytes;
    };
    // The file cut to `length` bytes, its directory made to agree.
    const auto cut = [&plain](qsizetype length) {
        QByteArray bytes = plain.left(length);
        put32(bytes, 6 + 8, quint32(length - FirstImage));
        return bytes;
    };
    constexpr int tableEnd = FirstImage + 40 + 16 * 4;
    ASSERT_EQ(plain.size(), tableEnd + 16 * 8 + 16 * 4) << "colour rows of 8 bytes, mask rows of 4";

    IconImage three = iconImage(indexedPicture(3), 4); // a table shorter than the depth allows
    IconImage fromHeader = iconImage(indexedPicture(5, 20, 12), 8);
    fromHeader.entryWidth = 0;
    fromHeader.entryHeight = 0;
    IconImage png;
    png.png = writtenByQt(trueColourPicture(), "png");
    QByteArray pngCut = iconFile({png});
    pngCut.chop(1);
    QByteArray second = iconFile({iconImage(sixteen, 4), iconImage(sixteen, 1)});
    put32(second, 6 + 16 + 12, quint32(second.size())); // the second image past the end

    QByteArray entryBits = changed(FirstImage + 14, 0, 2); // the entry's bit count stands
    QByteArray noBits = entryBits;
    bitmapbytes::put(noBits, 6 + 6, 0, 2);

    const std::vector<IconCase> cases = {
        {"4 bits", plain, sixteen},
        {"1 bit", iconFile({iconImage(indexedPicture(2), 1)}), indexedPicture(2)},
        {"8 bits", iconFile({iconImage(indexedPicture(200), 8)}), indexedPicture(200)},
        {"24 bits", iconFile({iconImage(trueColourPicture(), 24)}), trueColourPicture()},
        {"32 bits", iconFile({iconImage(trueColourPicture(), 32)}), trueColourPicture()},
        {"3 colours of 16", iconFile({three}), indexedPicture(3)},
        {"the size from the header", iconFile({fromHeader}), indexedPicture(5, 20, 12)},
        {"the bit count from the entry", entryBits, sixteen},
        {"a cursor", iconFile({iconImage(sixteen, 4)}, 2), sixteen},
        {"a PNG", iconFile({png}), trueColourPicture()},

        {"colour count 0x80000000", iconWithANegativeColourCount(), {}},
        {"colour count 0xffffffff", changed(FirstImage + 32, 0xffffffffu), {}},
        // The whole table there: Qt would read these files, past their depth.
        {"17 colours in 4 bits", moreColours(indexedPicture(16), 4, 17), {}},
        {"3 colours in 1 bit", moreColours(indexedPicture(2), 1, 3), {}},
        {"257 colours in 8 bits", moreColours(indexedPicture(200), 8, 257), {}},
        {"a cursor, colour count 0x80000000",
         [] {
             IconImage image = iconImage(indexedPicture(16), 4);
             image.coloursUsed = 0x80000000u;
             return iconFile({image}, 2);
         }(),
         {}},
        {"2 bits a pixel", changed(FirstImage + 14, 2, 2), {}},
        {"16 bits a pixel", changed(FirstImage + 14, 16, 2), {}},
        {"no bit count in header or entry", noBits, {}},
        {"the image past the end", changed(6 + 12, quint32(plain.size())), {}},
        {"the image's size past the end", changed(6 + 8, quint32(plain.size())), {}},
        {"the file cut, the directory not", plain.left(plain.size() - 1), {}},
        {"the header cut", cut(FirstImage + 39), {}},
        {"the colour table cut", cut(tableEnd - 1), {}},
        {"the colour rows cut", cut(tableEnd + 8 * 16 - 1), {}},
        {"the mask cut by a byte", cut(plain.size() - 1), {}},
        {"the directory cut", plain.left(6 + 15), {}},
        {"two images in the directory, one there", changed(4, 2, 2), {}},
        {"no image", changed(4, 0, 2).left(6), {}},
        {"the second image past the end", second, {}},
        {"a PNG cut", pngCut, {}},
        {"width 0 and a negative header width",
         [&plain] {
             QByteArray bytes = plain;
             bytes[6] = 0;
             put32(bytes, FirstImage + 4, 0xfffffff0u);
             return bytes;
         }(),
         {}},
        {"height 0 and a header height of 0x7ffffffe",
         [&plain] {
             QByteArray bytes = plain;
             bytes[7] = 0;
             put32(bytes, FirstImage + 8, 0xfffffffcu);
             return bytes;
         }(),
         {},
         FileFault::NotAPicture},
        {"257 wide, more than Qt reads",
         [] {
             IconImage image = iconImage(indexedPicture(16, 257, 2), 4);
             image.entryWidth = 0;
             return iconFile({image});
         }(),
         {},
         FileFault::NotAPicture},
    };
    for (const IconCase& c : cases) {
        SCOPED_TRACE(c.what);
        const DecodeOutcome first = decodeUnderFill(c.bytes, ZeroFill);
        const DecodeOutcome second = decodeUnderFill(c.bytes, HighBitFill);
        if (c.expected.isNull()) {
            EXPECT_EQ(first.fault, c.refusal);
            EXPECT_EQ(second.fault, c.refusal);
            if (c.refusal == FileFault::Damaged) {
                EXPECT_FALSE(first.detail.isEmpty()) << "a damaged icon says what is wrong";
            }
            continue;
        }
        ASSERT_EQ(first.fault, FileFault::None) << first.detail.toStdString();
        ASSERT_EQ(second.fault, FileFault::None) << second.detail.toStdString();
        EXPECT_EQ(colours(first.image), colours(c.expected));
        EXPECT_TRUE(samePicture(first.image, second.image));
    }
}

// A GIF whose first image leaves part of the screen to a colour from the
// image's own table, the background or the transparent one, is no picture
// the loader reads; one whose free part takes a colour from elsewhere reads,
// the same under every fill, with the image's pixels where it lies.
TEST(ReaderChecks, AGifIsReadFromItsOwnBytesOrNotAtAll)
{
    const QImage frame = indexedPicture(4, 2, 3);
    const std::vector<QRgb> four = {qRgb(250, 0, 0), qRgb(0, 250, 0), qRgb(0, 0, 250),
                                    qRgb(250, 250, 0)};
    GifFields partOwn;
    partOwn.image = frame;
    partOwn.left = 1;
    partOwn.top = 1;
    partOwn.ownColours = coloursOf(frame);
    GifFields wholeOwn = partOwn; // as large as the screen
    wholeOwn.screenWidth = frame.width();
    wholeOwn.screenHeight = frame.height();
    wholeOwn.top = 0;
    GifFields partGlobal = partOwn;
    partGlobal.ownColours.clear();
    partGlobal.globalColours = four;
    partGlobal.background = 3;

    const struct
    {
        const char* what;
        GifFields fields;
        bool read;
        int transparent = -1;
        int background = 0;
        bool globalTable = false;
        int left = 1;
    } cases[] = {
        {"own colours, part of the screen, the background from the screen's table", partOwn, false,
         -1, 1, true},
        {"own colours, part of the screen, transparent", partOwn, false, 2},
        {"own colours, part of the screen, the last own colour transparent", partOwn, false, 3},
        {"own colours, part of the screen at the left edge, the background", partOwn, false, -1, 0,
         true, 0},
        {"own colours, moved right off the whole screen, the background", wholeOwn, false, -1, 0,
         true, 1},
        {"own colours, part of the screen, transparent past the table", partOwn, true, 4},
        {"own colours, part of the screen, the background past the table", partOwn, true, -1, 4,
         true},
        {"own colours, part of the screen, no background or transparency", partOwn, true},
        {"the screen's colours, part of the screen, the background", partGlobal, true, -1, 3, true},
        {"the screen's colours, part of the screen, transparent", partGlobal, true, 1, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GifFields fields = c.fields;
        fields.transparent = c.transparent;
        fields.background = c.background;
        fields.left = c.left;
        if (c.globalTable && fields.globalColours.empty())
            fields.globalColours = four;
        const QByteArray bytes = gifFile(fields);
        const DecodeOutcome first = decodeUnderFill(bytes, ZeroFill);
        const DecodeOutcome second = decodeUnderFill(bytes, HighBitFill);
        if (!c.read) {
            EXPECT_EQ(first.fault, FileFault::NotAPicture);
            EXPECT_EQ(second.fault, FileFault::NotAPicture);
            continue;
        }
        ASSERT_EQ(first.fault, FileFault::None);
        EXPECT_TRUE(samePicture(first.image, second.image));
        ASSERT_EQ(first.image.size(), QSize(4, 4));
        const std::vector<QRgb>& table =
            fields.ownColours.empty() ? fields.globalColours : fields.ownColours;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                if (frame.pixelIndex(x, y) == c.transparent)
                    continue;
                EXPECT_EQ(first.image.pixel(c.left + x, 1 + y) | 0xff000000u,
                          table[size_t(frame.pixelIndex(x, y))] | 0xff000000u)
                    << x << "," << y;
            }
        }
    }
}
