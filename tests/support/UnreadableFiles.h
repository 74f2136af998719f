#pragma once

#include "common/FileError.h"
#include "common/ProgramPicture.h"
#include "tests/support/Bitmaps.h"
#include "tests/support/PictureFormats.h"
#include "tests/support/ProgramPictures.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

namespace pemo::test {

// What may stand at a program's or a picture's path instead of a picture the
// programs can show, each with the words of the reason its notice gives.
// Opening none of them may wait (a FIFO without a writer) or read without end
// (a device, a huge file).
struct UnreadableFile
{
    const char* what;
    std::function<void(const QString& file)> make;
    const char* reason;
};

inline void writeFile(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A program picture as an RLE8 bitmap whose stream ends after the bottom
// three rows, before the program's row: read as it is, the program would be
// whatever the memory held, each byte of it a colour of the full table.
inline QByteArray runLengthProgramCutShort()
{
    const QImage indexed = indexedCopy(programPicture({74, 8508}));
    BitmapFields f;
    f.width = indexed.width();
    f.height = indexed.height();
    f.compression = 1;
    f.colours = coloursOf(indexed);
    for (int i = int(f.colours.size()); i < 256; ++i)
        f.colours.push_back(qRgb(i, 255 - i, 0));
    f.pixels = runLengthCoded(indexed.copy(0, 2, indexed.width(), 3), 8).chopped(2);
    return bitmapFile(f);
}

// A program picture under a header of 42 bytes, which Qt reads as the 12-byte
// layout, cut after its first row.
inline QByteArray oddHeaderProgramCutShort()
{
    const QImage picture = programPicture({74});
    BitmapFields f;
    f.infoSize = 42;
    f.coreFields = true;
    f.width = picture.width();
    f.height = picture.height();
    f.bitCount = 24;
    f.pixels = pixelRows(picture, 24).left(((picture.width() * 24 + 31) / 32) * 4);
    QByteArray bytes = bitmapFile(f);
    bytes[14 + 16] = 1; // where the 40-byte layout keeps the compression
    return bytes;
}

inline std::vector<UnreadableFile> unreadableFiles()
{
    return {
        {"missing", [](const QString&) {}, "ファイルがありません。"},
        {"no picture",
         [](const QString& file) {
             QFile f(file);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("this is no picture at all");
         },
         "読める絵ではありません。"},
        {"cut short",
         [](const QString& file) {
             ASSERT_TRUE(picture::savePicture(programPicture({74}), file).ok());
             ASSERT_TRUE(QFile::resize(file, 80));
         },
         "絵のデータが壊れています。"},
        {"a run-length picture cut short",
         [](const QString& file) { writeFile(file, runLengthProgramCutShort()); },
         "絵のデータが壊れています。"},
        {"an unknown header size, cut short",
         [](const QString& file) { writeFile(file, oddHeaderProgramCutShort()); },
         "絵のデータが壊れています。"},
        {"an icon whose colour count is 0x80000000",
         [](const QString& file) { writeFile(file, iconWithANegativeColourCount()); },
         "絵のデータが壊れています。"},
        {"a folder", [](const QString& file) { ASSERT_TRUE(QDir().mkpath(file)); },
         "ふつうのファイルではありません"},
        {"a FIFO",
         [](const QString& file) {
             ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
         },
         "ふつうのファイルではありません"},
        {"a link to /dev/zero",
         [](const QString& file) { ASSERT_TRUE(QFile::link("/dev/zero", file)); },
         "ふつうのファイルではありません"},
        {"far larger than a picture",
         [](const QString& file) {
             ASSERT_TRUE(picture::savePicture(programPicture({74}), file).ok());
             ASSERT_TRUE(QFile::resize(file, picture::MaxPictureFileBytes + 1)); // sparse
         },
         "64 MB"},
    };
}

} // namespace pemo::test
