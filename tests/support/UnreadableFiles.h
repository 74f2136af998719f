#pragma once

#include "common/FileError.h"
#include "common/ProgramPicture.h"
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
