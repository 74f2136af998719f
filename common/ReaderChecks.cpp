#include "common/ReaderChecks.h"

#include "common/FileBytes.h"

#include <algorithm>

namespace pemo::picture {

namespace {

using namespace fileBytes;

constexpr quint64 IconDirectoryBytes = 6;
constexpr quint64 IconEntryBytes = 16;
constexpr quint64 IconInfoBytes = 40; // Qt reads this header whatever size it gives
constexpr int LargestIconSide = 256;  // Qt reads no larger icon

bool isIcon(const QByteArray& bytes)
{
    // The reserved word 0 and the type, 1 an icon and 2 a cursor, as Qt reads
    // the directory. No other format Qt reads begins so.
    return bytes.size() >= 4 && u16(bytes, 0) == 0 && (u16(bytes, 2) == 1 || u16(bytes, 2) == 2);
}

quint64 rowBytes(quint64 width, quint32 bitCount)
{
    return ((width * bitCount + 31) / 32) * 4;
}

// An icon's image as a bitmap. Qt's ICO reader reads its 40-byte header at
// the entry's offset and right after it the colour table, the colour rows
// and the mask rows, each row padded to four bytes. The bit count is the
// header's, the entry's where the header gives 0; the width and height are
// the entry's, the header's where the entry gives 0 (256 or more).
FileError checkIconBitmap(const QByteArray& bytes, quint64 entry, quint64 offset)
{
    const quint64 fileSize = quint64(bytes.size());
    if (offset + IconInfoBytes > fileSize)
        return damaged(u"ヘッダが途中で切れています");
    const quint32 headerBits = u16(bytes, offset + 14);
    const quint32 bitCount = headerBits ? headerBits : u16(bytes, entry + 6);
    // Qt reads no other depth; a bitmap of another is damaged, as in a BMP.
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32)
        return damaged(u"画素の形式がわかりません");

    quint64 colours = 0;
    if (bitCount <= 8) {
        const quint32 used = u32(bytes, offset + 32);
        colours = used ? used : 1u << bitCount;
        if (colours > (1u << bitCount))
            return damaged(u"色の数が多すぎます");
    }

    const quint8 entryWidth = u8(bytes, entry);
    const quint8 entryHeight = u8(bytes, entry + 1);
    const qint64 width = entryWidth ? entryWidth : qint32(u32(bytes, offset + 4));
    const qint64 height = entryHeight ? entryHeight : u32(bytes, offset + 8) / 2;
    if (width <= 0 || height <= 0)
        return damaged(u"画素がありません");
    if (width > LargestIconSide || height > LargestIconSide)
        return {FileFault::NotAPicture, {}};
    const quint64 end =
        offset + IconInfoBytes + 4 * colours +
        quint64(height) * (rowBytes(quint64(width), bitCount) + rowBytes(quint64(width), 1));
    if (end > fileSize)
        return damaged(u"画素データが途中で切れています");
    return {};
}

FileError checkIcon(const QByteArray& bytes)
{
    const quint64 fileSize = quint64(bytes.size());
    if (fileSize < IconDirectoryBytes)
        return damaged(u"ヘッダが途中で切れています");
    const quint64 count = u16(bytes, 4);
    if (count == 0)
        return damaged(u"画素がありません");
    if (IconDirectoryBytes + count * IconEntryBytes > fileSize)
        return damaged(u"ヘッダが途中で切れています");
    for (quint64 i = 0; i < count; ++i) {
        const quint64 entry = IconDirectoryBytes + i * IconEntryBytes;
        const quint64 size = u32(bytes, entry + 8);
        const quint64 offset = u32(bytes, entry + 12);
        if (offset > fileSize || size > fileSize - offset)
            return damaged(u"画素データの位置がファイルの外です");
    }
    // A read takes the first image only. One in PNG goes to Qt's PNG reader.
    const quint64 offset = u32(bytes, IconDirectoryBytes + 12);
    static const QByteArray png("\x89PNG\r\n\x1a\n");
    if (bytes.mid(qsizetype(offset), png.size()) == png)
        return {};
    return checkIconBitmap(bytes, IconDirectoryBytes, offset);
}

bool isGif(const QByteArray& bytes)
{
    return bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a");
}

// Qt's GIF reader paints a first image that leaves part of the screen free
// onto the transparent colour of the last graphic control block before it,
// or else onto the background colour, either looked up in the image's own
// colour table where it has one: before that table is read. Such a file is
// not read. Everything else it paints from the file, and what the file
// leaves out is black. The blocks before the first image are walked as Qt
// walks them: a graphic control or application block always has a first
// sub-block, even one of size 0.
FileError checkGif(const QByteArray& bytes)
{
    const qsizetype size = bytes.size();
    constexpr qsizetype ScreenEnd = 13; // the signature and the screen descriptor
    if (size < ScreenEnd)
        return {}; // no image: Qt gives none
    int screenWidth = u16(bytes, 6);
    int screenHeight = u16(bytes, 8);
    const bool globalTable = u8(bytes, 10) & 0x80;
    const int background = u8(bytes, 11);
    // The colour looked up for the free part: -1 none, 256 one that may be any.
    int fillIndex = globalTable ? background : -1;
    qsizetype at = ScreenEnd + (globalTable ? 3 * (2 << (u8(bytes, 10) & 7)) : 0);
    while (at < size && u8(bytes, at) == 0x21) { // an extension: its label, then its blocks
        at += 1;
        if (at >= size)
            return {};
        const uchar label = u8(bytes, at++);
        if ((label == 0xf9 || label == 0xff) && at < size) {
            const int blockSize = u8(bytes, at);
            if (label == 0xf9) {
                // Its flags and transparent index; where the block is too
                // short to hold them, Qt takes what it read before.
                const bool known = blockSize >= 4 && at + 4 < size;
                if (!known)
                    fillIndex = 256;
                else if (u8(bytes, at + 1) & 1)
                    fillIndex = u8(bytes, at + 4);
                else
                    fillIndex = globalTable ? background : -1;
            }
            at += 1 + blockSize;
        }
        while (at < size) {
            const int blockSize = u8(bytes, at);
            at += 1 + blockSize;
            if (blockSize == 0)
                break;
        }
    }
    if (at + 10 > size || u8(bytes, at) != 0x2c)
        return {}; // no whole image descriptor: Qt gives no image
    const int left = u16(bytes, at + 1);
    const int top = u16(bytes, at + 3);
    const int width = u16(bytes, at + 5);
    const int height = u16(bytes, at + 7);
    const uchar flags = u8(bytes, at + 9);
    const int ownColours = flags & 0x80 ? 2 << (flags & 7) : 0;
    // Qt takes a screen more than ten times the image, and past 16384 pixels,
    // as the image's own extent.
    if (screenWidth / 10 > std::max(width, 16384) || screenWidth == 0)
        screenWidth = left + width;
    if (screenHeight / 10 > std::max(height, 16384) || screenHeight == 0)
        screenHeight = top + height;
    const bool partOfScreen = left || top || width < screenWidth || height < screenHeight;
    // An index past the table gives transparency, not memory.
    if (partOfScreen && fillIndex >= 0 && fillIndex < ownColours)
        return {FileFault::NotAPicture, {}};
    if (partOfScreen && fillIndex == 256 && ownColours)
        return {FileFault::NotAPicture, {}};
    return {};
}

} // namespace

FileError checkForQtReader(const QByteArray& bytes)
{
    if (isIcon(bytes))
        return checkIcon(bytes);
    if (isGif(bytes))
        return checkGif(bytes);
    return {};
}

} // namespace pemo::picture
