#include "common/ProgramPicture.h"

#include "common/CodeTable.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/QStringPrinting.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <iostream>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace pemo;
using namespace pemo::picture;

namespace {

QImage blackCanvas(int width = 45, int height = 5)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(ProgramPicture, ColourValuesAndPointsOutside)
{
    QImage image = blackCanvas(3, 2);
    image.setPixel(1, 1, qRgb(41, 107, 0));
    image.setPixel(2, 1, qRgb(8, 0, 1));
    image.setPixel(0, 0, qRgb(255, 255, 255));
    EXPECT_EQ(colourValue(image, 1, 1), 27433);
    EXPECT_EQ(colourValue(image, 2, 1), 65544);
    EXPECT_EQ(colourValue(image, 0, 0), 16777215);
    EXPECT_EQ(colourValue(image, 0, 1), 0);
    EXPECT_EQ(colourValue(image, 3, 1), -1);
    EXPECT_EQ(colourValue(image, 1, 2), -1);
    EXPECT_EQ(colourValue(image, -1, 0), -1);
}

TEST(ProgramPicture, DecodesLinesAndSizeAsDecimalText)
{
    QImage image = blackCanvas();
    image.setPixel(1, 1, colourOf(8508));
    image.setPixel(40, 1, colourOf(27433));
    image.setPixel(41, 1, qRgb(24, 0, 0));
    const DecodedProgram program = decode(image);
    EXPECT_EQ(program.lines[0], "8508");
    EXPECT_EQ(program.lines[1], "0");
    EXPECT_EQ(program.lines[39], "27433");
    EXPECT_EQ(program.sizeCode, "24");

    // A picture 41 pixels wide holds the lines but not the size pixel; one
    // pixel high holds nothing.
    EXPECT_EQ(decode(blackCanvas(41, 2)).sizeCode, "-1");
    EXPECT_EQ(decode(blackCanvas(41, 2)).lines[39], "0");
    const DecodedProgram flat = decode(blackCanvas(45, 1));
    EXPECT_EQ(flat.lines[0], "-1");
    EXPECT_EQ(flat.sizeCode, "-1");
}

TEST(ProgramPicture, EveryCodeSurvivesASaveAndALoad)
{
    QTemporaryDir dir;
    QImage image = blackCanvas(160, 2);
    for (const CodeRow& row : CodeTable)
        image.setPixel(row.place, 1, colourOf(row.code));
    const QString path = dir.filePath(QStringLiteral("pemoデータ"));
    ASSERT_TRUE(savePicture(image, path).ok());

    const QByteArray bytes = bytesOf(path);
    ASSERT_TRUE(bytes.startsWith("BM"));
    EXPECT_EQ(bytes[28], 24) << "24 bits a pixel";

    const LoadResult loaded = loadPicture(path);
    ASSERT_TRUE(loaded.ok()) << loaded.error.detail.toStdString();
    EXPECT_EQ(loaded.image.size(), QSize(160, 2));
    for (const CodeRow& row : CodeTable)
        EXPECT_EQ(colourValue(loaded.image, row.place, 1), row.code);
}

TEST(ProgramPicture, RefusesMissingDamagedAndForeignFiles)
{
    QTemporaryDir dir;
    const QString good = dir.filePath("good");
    ASSERT_TRUE(savePicture(blackCanvas(), good).ok());
    const QByteArray bytes = bytesOf(good);

    EXPECT_EQ(loadPicture(dir.filePath("missing")).error.fault, FileFault::Missing);

    writeBytes(dir.filePath("cut"), bytes.left(bytes.size() - 10));
    EXPECT_EQ(loadPicture(dir.filePath("cut")).error.fault, FileFault::Damaged) << "cut short";

    QByteArray farOffset = bytes;
    farOffset[10] = char(0xff);
    farOffset[11] = char(0xff);
    writeBytes(dir.filePath("offset"), farOffset);
    EXPECT_EQ(loadPicture(dir.filePath("offset")).error.fault, FileFault::Damaged)
        << "pixel data past the end";

    writeBytes(dir.filePath("header"), bytes.left(20));
    EXPECT_EQ(loadPicture(dir.filePath("header")).error.fault, FileFault::Damaged);

    writeBytes(dir.filePath("text"), "this is no picture at all");
    EXPECT_EQ(loadPicture(dir.filePath("text")).error.fault, FileFault::NotAPicture);

    EXPECT_TRUE(loadPicture(good).ok());
}

// A bitmap that ends inside the padding of its last row (the top row, for a
// bitmap stored bottom-up) holds every pixel and is read whole; one that
// ends inside the pixels is refused, as Qt would leave them uninitialised.
TEST(ProgramPicture, ABitmapMayLackTheLastRowsPaddingButNoPixelByte)
{
    QTemporaryDir dir;
    const struct
    {
        const char* what;
        QImage::Format format;
        int width;
        int padding; // bytes after the last row's pixels
    } rows[] = {
        {"24 bits, 45 wide", QImage::Format_RGB32, 45, 1},
        {"24 bits, 7 wide", QImage::Format_RGB32, 7, 3},
        {"1 bit, 45 wide", QImage::Format_Mono, 45, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QImage image(row.width, 3, QImage::Format_RGB32);
        image.fill(Qt::black);
        for (int x = 0; x < row.width; x += 2)
            image.setPixel(x, 0, qRgb(255, 255, 255)); // the top row: the file's last
        image.setPixel(1, 2, qRgb(255, 255, 255));
        image = image.convertToFormat(row.format);
        const QString whole = dir.filePath("whole");
        ASSERT_TRUE(image.save(whole, "BMP"));
        const QByteArray bytes = bytesOf(whole);
        const QImage expected = image.convertToFormat(QImage::Format_RGB32);

        for (int cut = 1; cut <= row.padding; ++cut) {
            SCOPED_TRACE(cut);
            writeBytes(dir.filePath("short"), bytes.left(bytes.size() - cut));
            const LoadResult loaded = loadPicture(dir.filePath("short"));
            ASSERT_TRUE(loaded.ok()) << loaded.error.detail.toStdString();
            EXPECT_EQ(loaded.image.convertToFormat(QImage::Format_RGB32), expected);
        }
        writeBytes(dir.filePath("cut"), bytes.left(bytes.size() - row.padding - 1));
        const LoadResult cut = loadPicture(dir.filePath("cut"));
        EXPECT_EQ(cut.error.fault, FileFault::Damaged) << "the last pixel byte is missing";
    }
}

// Only regular files are read, links followed; nothing waits on opening and
// nothing larger than any picture shown is read at all.
TEST(ProgramPicture, ReadsOnlyRegularFilesOfAPicturesSize)
{
    QTemporaryDir dir;
    const QString good = dir.filePath("good");
    ASSERT_TRUE(savePicture(blackCanvas(), good).ok());

    const QString fifo = dir.filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString big = dir.filePath("big");
    writeBytes(big, bytesOf(good));
    ASSERT_TRUE(QFile::resize(big, MaxPictureFileBytes + 1)); // sparse: no disk needed
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero")));
    ASSERT_TRUE(QFile::link(fifo, dir.filePath("to-fifo")));
    ASSERT_TRUE(QFile::link(good, dir.filePath("to-good")));
    ASSERT_TRUE(QFile::link(dir.filePath("gone"), dir.filePath("dangling")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));

    const struct
    {
        const char* name;
        FileFault fault;
    } rows[] = {
        {"fifo", FileFault::NotAFile}, {"to-fifo", FileFault::NotAFile},
        {"zero", FileFault::NotAFile}, {"folder", FileFault::NotAFile},
        {"big", FileFault::TooLarge},  {"dangling", FileFault::Missing},
        {"gone", FileFault::Missing},  {"good/below", FileFault::Missing},
        {"to-good", FileFault::None},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = dir.filePath(row.name);
        auto load = std::async(std::launch::async, [path] { return loadPicture(path); });
        if (load.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "opening blocked";
            // Let a reader blocked on the FIFO go: a writer opens and closes it.
            const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            ::close(writer);
        }
        EXPECT_EQ(load.get().error.fault, row.fault);
    }
    EXPECT_EQ(loadPicture(QString()).error.fault, FileFault::NoPath);
}

// A write that fails part of the way, as on a full disk, leaves the earlier
// file byte for byte and no temporary file beside it. A file-size limit makes
// the write fail for root too.
TEST(ProgramPicture, AFailedSaveLeavesTheEarlierFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("slot");
    QImage first = blackCanvas();
    first.setPixel(1, 1, colourOf(74));
    ASSERT_TRUE(savePicture(first, path).ok());
    const QByteArray before = bytesOf(path);
    QImage second = blackCanvas();
    second.setPixel(1, 1, colourOf(82));

    for (rlim_t limit : {rlim_t(0), rlim_t(100), rlim_t(before.size() - 1)}) {
        SCOPED_TRACE(limit);
        FileError error;
        {
            test::FileSizeLimit full(limit);
            ASSERT_TRUE(full.active());
            error = savePicture(second, path);
        }
        EXPECT_EQ(error.fault, FileFault::CannotWrite);
        EXPECT_EQ(error.systemError, EFBIG) << "the system's reason is kept";
        EXPECT_EQ(bytesOf(path), before);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{"slot"})
            << "no temporary file left";
    }
    EXPECT_EQ(savePicture(first, QString()).fault, FileFault::NoPath);

    // With room again the same save goes through.
    ASSERT_TRUE(savePicture(second, path).ok());
    EXPECT_EQ(colourValue(loadPicture(path).image, 1, 1), 82);
}

// The same on a disk that is really full: a small file system of its own,
// mounted where this process alone sees it. Skipped where mounting is not
// allowed; the file-size limit above stands for it there.
TEST(ProgramPicture, AFullDiskLeavesTheEarlierFileWhole)
{
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        GTEST_SKIP() << "no mount namespace here";
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    if (::mount("pemo-full", folder.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no tmpfs here";
    const auto unmount = qScopeGuard([&] { ::umount2(folder.constData(), MNT_DETACH); });

    const QString path = dir.filePath("slot");
    QImage first = blackCanvas();
    first.setPixel(1, 1, colourOf(74));
    ASSERT_TRUE(savePicture(first, path).ok());
    const QByteArray before = bytesOf(path);
    {
        QFile filler(dir.filePath("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }

    const FileError error = savePicture(blackCanvas(), path);
    EXPECT_EQ(error.fault, FileFault::CannotWrite);
    EXPECT_EQ(error.systemError, ENOSPC);
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{"filler", "slot"}));
}

namespace {

// A character device of our own, as /dev/null is one: made in the test's
// folder, never a link to the system's node. False where nodes cannot be made.
bool makeCharacterDevice(const QString& path)
{
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
}

} // namespace

// A save replaces a regular file only, links to one followed; anything else
// at the slot's path (a device, a FIFO, a folder, through a link or not) is
// refused and left as it was, so the failure is never told as a save.
TEST(ProgramPicture, ASaveReplacesOnlyARegularFile)
{
    QTemporaryDir dir;
    QImage first = blackCanvas();
    first.setPixel(1, 1, colourOf(74));
    QImage second = blackCanvas();
    second.setPixel(1, 1, colourOf(82));
    ASSERT_TRUE(savePicture(first, dir.filePath("first.bmp")).ok());
    ASSERT_TRUE(savePicture(second, dir.filePath("second.bmp")).ok());
    const QByteArray earlier = bytesOf(dir.filePath("first.bmp"));
    const QByteArray later = bytesOf(dir.filePath("second.bmp"));
    const bool devices = makeCharacterDevice(dir.filePath("probe"));
    QFile::remove(dir.filePath("probe"));

    const auto file = [&](const QString& path) { writeBytes(path, earlier); };
    const auto link = [](const char* target) {
        return [target](const QString& path) { ASSERT_TRUE(QFile::link(target, path)); };
    };
    const auto fifo = [](const QString& path) {
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    };
    const auto folder = [&](const QString& path) {
        ASSERT_TRUE(QDir().mkpath(path));
        writeBytes(path + "/inside", earlier);
    };
    const auto device = [](const QString& path) { ASSERT_TRUE(makeCharacterDevice(path)); };
    const struct
    {
        const char* what;
        const char* slot; // the path saved to, in the row's own folder
        std::function<void(const QString& folder)> make;
        FileFault fault;
        int systemError;
        const char* written; // what gets the new picture when the save goes through
        bool needsDevices = false;
    } rows[] = {
        {"nothing yet", "slot", [](const QString&) {}, FileFault::None, 0, "slot"},
        {"a regular file", "slot", [&](const QString& f) { file(f + "/slot"); }, FileFault::None, 0,
         "slot"},
        {"a link to a regular file", "slot",
         [&](const QString& f) {
             file(f + "/target");
             link("target")(f + "/slot");
         },
         FileFault::None, 0, "target"},
        {"a link to a link to a regular file", "slot",
         [&](const QString& f) {
             file(f + "/target");
             link("target")(f + "/middle");
             link("middle")(f + "/slot");
         },
         FileFault::None, 0, "target"},
        // The file it names is made, as for a link to a file not there yet.
        {"a link that leads nowhere", "slot",
         [&](const QString& f) { link("target")(f + "/slot"); }, FileFault::None, 0, "target"},
        {"a FIFO", "slot", [&](const QString& f) { fifo(f + "/slot"); }, FileFault::NotAFile, 0,
         nullptr},
        {"a link to a FIFO", "slot",
         [&](const QString& f) {
             fifo(f + "/fifo");
             link("fifo")(f + "/slot");
         },
         FileFault::NotAFile, 0, nullptr},
        {"a folder", "slot", [&](const QString& f) { folder(f + "/slot"); }, FileFault::NotAFile, 0,
         nullptr},
        {"a link to a folder", "slot",
         [&](const QString& f) {
             folder(f + "/folder");
             link("folder")(f + "/slot");
         },
         FileFault::NotAFile, 0, nullptr},
        {"a character device", "slot", [&](const QString& f) { device(f + "/slot"); },
         FileFault::NotAFile, 0, nullptr, true},
        {"a link to a character device", "slot",
         [&](const QString& f) {
             device(f + "/null");
             link("null")(f + "/slot");
         },
         FileFault::NotAFile, 0, nullptr, true},
        {"a link to itself", "slot", [&](const QString& f) { link("slot")(f + "/slot"); },
         FileFault::CannotWrite, ELOOP, nullptr},
        {"a file where its folder should be", "plain/slot",
         [&](const QString& f) { file(f + "/plain"); }, FileFault::CannotWrite, ENOTDIR, nullptr},
        {"no folder", "none/slot", [](const QString&) {}, FileFault::CannotWrite, ENOENT, nullptr},
    };
    int row = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        if (r.needsDevices && !devices) {
            std::cout << "no device nodes can be made here: " << r.what << " left out\n";
            continue;
        }
        const QString folder = dir.filePath(QString::number(++row));
        ASSERT_TRUE(QDir().mkpath(folder));
        r.make(folder);
        std::map<QString, QString> expected = test::snapshot(folder);

        const FileError error = savePicture(second, folder + '/' + r.slot);

        EXPECT_EQ(int(error.fault), int(r.fault));
        EXPECT_EQ(error.systemError, r.systemError)
            << systemReason(error.systemError).toStdString();
        if (r.written)
            expected[r.written] = test::contentOf(later);
        EXPECT_EQ(test::snapshot(folder), expected)
            << (r.written ? "only the file the path leads to is new" : "all is as it was");
    }
}

// The reasons the system gives most often are told in Japanese; any other
// is told in the system's own words, never as nothing.
TEST(FileNotice, TellsTheSystemsReasonInJapanese)
{
    const struct
    {
        int systemError;
        const char* reason;
    } rows[] = {
        {ENOSPC, "ディスクに空きがありません"},
        {EACCES, "許可がありません"},
        {EPERM, "許可がありません"},
        {EROFS, "読み取り専用のファイルシステムです"},
        {EISDIR, "フォルダです"},
        {ENOTDIR, "パスの途中にフォルダではないものがあります"},
        {EFBIG, "ファイルが大きすぎます"},
        {ENOENT, "そのようなファイルやフォルダはありません"},
        {EIO, "入出力エラーです"},
        {0, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.systemError);
        EXPECT_EQ(systemReason(row.systemError), QString::fromUtf8(row.reason));
    }
    for (int other : {EMFILE, ELOOP, ETXTBSY}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(systemReason(other), qt_error_string(other)) << "the system's words";
        EXPECT_FALSE(systemReason(other).isEmpty());
    }
}

TEST(FileNotice, SaysWhatFailedWhyAndWhereInJapanese)
{
    const QString notice = fileNotice(FileTask::ShowPicture, QStringLiteral("c:\\3.bmp"),
                                      QStringLiteral("/d/3.bmp"), {FileFault::TooLarge, {}});
    EXPECT_EQ(notice, QStringLiteral("絵を表示できませんでした。\n"
                                     "ファイルを読み込めません。大きすぎます（絵として読むのは 64 "
                                     "MB までです）。\n"
                                     "絵: c:\\3.bmp\nファイル: /d/3.bmp"));
    EXPECT_TRUE(fileNotice(FileTask::SaveProgram, "c:\\x", {}, {FileFault::NoPath, {}})
                    .contains(QStringLiteral("\nファイル: -")));
}

// Each fact once, the system's reason last and in Japanese where it has one.
TEST(FileNotice, SaysEachFactOnce)
{
    const QString path = QStringLiteral("c:\\pemoデータ");
    const QString file = QStringLiteral("/d/pemoデータ");
    const struct
    {
        const char* what;
        FileTask task;
        FileError error;
        QString realFile;
        const char* notice;
    } rows[] = {
        {"a write the system refused",
         FileTask::SaveProgram,
         {FileFault::CannotWrite, {}, EFBIG},
         file,
         "プログラムは保存されませんでした。\n"
         "ファイルに書き込めません。保存先にあったファイルは元のままです。\n"
         "保存先: c:\\pemoデータ\nファイル: /d/pemoデータ\n（ファイルが大きすぎます）"},
        {"a save to what is no file",
         FileTask::SaveProgram,
         {FileFault::NotAFile, {}},
         file,
         "プログラムは保存されませんでした。\n"
         "ファイルに書き込めません。ふつうのファイルではありません"
         "（フォルダや特殊なファイルです）。保存先にあるものは元のままです。\n"
         "保存先: c:\\pemoデータ\nファイル: /d/pemoデータ"},
        {"an open of what is no file",
         FileTask::OpenProgram,
         {FileFault::NotAFile, {}},
         file,
         "プログラムを開けませんでした。\n"
         "ファイルを読み込めません。ふつうのファイルではありません"
         "（フォルダや特殊なファイルです）。\n"
         "開く先: c:\\pemoデータ\nファイル: /d/pemoデータ"},
        {"a read the system refused",
         FileTask::RunProgram,
         {FileFault::CannotRead, {}, EIO},
         file,
         "プログラムを実行できません。\nファイルを読み込めません。\n"
         "プログラム: c:\\pemoデータ\nファイル: /d/pemoデータ\n（入出力エラーです）"},
        {"a drive c: folder that cannot be made",
         FileTask::SaveProgram,
         {FileFault::NoFolder,
          QStringLiteral("ドライブ c: にあたるフォルダ /d を作れませんでした。"), ENOTDIR},
         file,
         "プログラムは保存されませんでした。\n"
         "ドライブ c: にあたるフォルダ /d を作れませんでした。\n"
         "保存先: c:\\pemoデータ\nファイル: /d/pemoデータ\n"
         "（パスの途中にフォルダではないものがあります）"},
        {"no drive c: folder to be found",
         FileTask::ShowPicture,
         {FileFault::NoFolder, QStringLiteral("ドライブ c: にあたるフォルダが決まりません。")},
         QString(),
         "絵を表示できませんでした。\nドライブ c: にあたるフォルダが決まりません。\n"
         "絵: c:\\pemoデータ\nファイル: -"},
        {"a missing folder with nothing more to say",
         FileTask::SaveProgram,
         {FileFault::NoFolder, {}},
         QString(),
         "プログラムは保存されませんでした。\nドライブ c: にあたるフォルダがありません。\n"
         "保存先: c:\\pemoデータ\nファイル: -"},
        {"a damaged bitmap",
         FileTask::OpenProgram,
         {FileFault::Damaged, QStringLiteral("ヘッダが途中で切れています")},
         file,
         "プログラムを開けませんでした。\nファイルを読み込めません。絵のデータが壊れています。\n"
         "開く先: c:\\pemoデータ\nファイル: /d/pemoデータ\n（ヘッダが途中で切れています）"},
        {"words of the system's with no number",
         FileTask::SaveProgram,
         {FileFault::CannotWrite, QStringLiteral("Unknown error")},
         file,
         "プログラムは保存されませんでした。\n"
         "ファイルに書き込めません。保存先にあったファイルは元のままです。\n"
         "保存先: c:\\pemoデータ\nファイル: /d/pemoデータ\n（Unknown error）"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(fileNotice(row.task, path, row.realFile, row.error),
                  QString::fromUtf8(row.notice));
    }
}
