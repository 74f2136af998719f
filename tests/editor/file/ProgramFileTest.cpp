#include "editor/dialogs/ConfirmNewDialog.h"
#include "editor/file/ProgramOpener.h"
#include "editor/window/EditorCommands.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/UnreadableFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QtEndian>
#include <sys/stat.h>

using namespace pemo;
using namespace pemo::test;

using ProgramFile = EditorFixture;

namespace {

void newProgram()
{
    editor::ConfirmNewDialog::showWindow()->yesButton()->click();
}

} // namespace

TEST_F(ProgramFile, AFreshEditorSavesABlackPictureWithTheSizePixel)
{
    Editor& w = editor();
    save(w, 1);
    tick(41);
    const QByteArray bytes = slotBytes(1);
    ASSERT_GE(bytes.size(), 54);
    EXPECT_TRUE(bytes.startsWith("BM"));
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + 18), 45) << "width";
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + 22), 5) << "height";
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 28), 24) << "bits per pixel";

    newProgram();
    Editor& fresh = *Editor::current();
    fresh.lineField(6)->setText("74");
    fresh.sizeCode()->setText("8");
    confirmOpen(1);
    tick();
    EXPECT_EQ(lineTexts(fresh), QStringList(40, QStringLiteral("0")));
    EXPECT_EQ(fresh.sizeCode()->text(), "16");
}

TEST_F(ProgramFile, All144CodesSurviveASaveAndAnOpen)
{
    // Four programs of up to 40 codes each, the off-grid 8508 and 19078 among
    // them, each saved, the editor renewed, and opened again.
    for (int first = 1; first <= 144; first += 40) {
        SCOPED_TRACE(first);
        Editor& w = editor();
        QStringList expected;
        for (int k = 1; k <= 40; ++k) {
            const int place = first + k - 1;
            const QString text = place <= 144 ? QString::number(codeAt(place)) : "0";
            w.lineField(k)->setText(text);
            expected << text;
        }
        save(w, 2);
        tick(41);
        newProgram();
        confirmOpen(2);
        tick();
        Editor& opened = *Editor::current();
        EXPECT_EQ(lineTexts(opened), expected);
        EXPECT_EQ(opened.sizeCode()->text(), "16");
        newProgram();
    }
}

TEST_F(ProgramFile, TellingCodesAreSavedAsTheirColours)
{
    Editor& w = editor();
    setLines(w, {"27433", "8508", " 74", "19078"});
    save(w, 1);
    tick(41);
    const QImage file = slotPicture(1);
    EXPECT_EQ(QColor(file.pixel(1, 1)), QColor(41, 107, 0));
    EXPECT_EQ(QColor(file.pixel(2, 1)), QColor(60, 33, 0));
    EXPECT_EQ(QColor(file.pixel(3, 1)), QColor(74, 0, 0));
    EXPECT_EQ(QColor(file.pixel(4, 1)), QColor(134, 74, 0));
    confirmOpen(1);
    tick();
    EXPECT_EQ(w.lineField(1)->text(), "27433");
    EXPECT_EQ(w.lineField(2)->text(), "8508");
    EXPECT_EQ(w.lineField(3)->text(), "74");
    EXPECT_EQ(w.lineField(4)->text(), "19078");
}

TEST_F(ProgramFile, ALineSetToZeroKeepsTheCodeTheCanvasHeld)
{
    putSlotPicture(1, programPicture({0, 0, 0, 0, 4137}));
    Editor& w = editor();
    confirmOpen(1);
    tick();
    ASSERT_EQ(w.lineField(5)->text(), "4137");
    w.lineField(5)->setText("0");
    save(w, 1);
    tick(41);
    confirmOpen(1);
    tick();
    EXPECT_EQ(w.lineField(5)->text(), "4137") << "the canvas keeps earlier pixels";

    // In a fresh editor the same save leaves the pixel black.
    newProgram();
    Editor& fresh = *Editor::current();
    fresh.lineField(5)->setText("0");
    save(fresh, 1);
    tick(41);
    confirmOpen(1);
    tick();
    EXPECT_EQ(fresh.lineField(5)->text(), "0");
}

// The size pixel a save writes for each size code, in a fresh editor whose
// canvas is black at (41, 1): RGB(code, 0, 0) for 8, 16 and 24, read as
// numbers; nothing for any other value.
TEST_F(ProgramFile, TheSizePixelIsWrittenFor8_16And24Only)
{
    const struct
    {
        const char* sizeCode;
        qint64 pixel;
    } rows[] = {
        {"8", 8},    {"16", 16},   {"24", 24}, {" 8 ", 8}, {"08", 8}, {"8.0", 8},
        {"+24", 24}, {"0", 0},     {"7", 0},   {"9", 0},   {"32", 0}, {"-8", 0},
        {"8.5", 0},  {"65544", 0}, {"abc", 0}, {"", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("size code \"") + row.sizeCode + "\"");
        TestEnvironment::get().reset();
        Editor& w = editor();
        w.sizeCode()->setText(QString::fromUtf8(row.sizeCode));
        save(w, 1);
        tick(41);
        const QImage file = slotPicture(1);
        ASSERT_FALSE(file.isNull());
        EXPECT_EQ(picture::colourValue(file, 41, 1), row.pixel);
        EXPECT_EQ(canvasValue(w, 41), row.pixel) << "drawn on the canvas too";
    }
}

TEST_F(ProgramFile, ASizeCodeOtherThan8_16Or24LeavesTheEarlierSizePixel)
{
    // Pixel (41, 1) black: the size code opens as "0" and stays so.
    QImage picture = programPicture({74});
    picture.setPixel(41, 1, qRgb(0, 0, 0));
    putSlotPicture(1, picture);
    Editor& w = editor();
    confirmOpen(1);
    tick();
    ASSERT_EQ(w.sizeCode()->text(), "0");
    save(w, 1);
    tick(41);
    EXPECT_EQ(picture::colourValue(slotPicture(1), 41, 1), 0);

    // After a size of 24 has been saved, "0" keeps it.
    w.sizeCode()->setText("24");
    save(w, 1);
    tick(41);
    w.sizeCode()->setText(" 016 ");
    save(w, 2);
    tick(41);
    EXPECT_EQ(picture::colourValue(slotPicture(2), 41, 1), 16) << "read as a number";
    w.sizeCode()->setText("0");
    save(w, 1);
    tick(41);
    EXPECT_EQ(picture::colourValue(slotPicture(1), 41, 1), 16);
}

TEST_F(ProgramFile, SmallPicturesReadMinus1OutsideAndSetTheCanvasSize)
{
    const struct
    {
        QSize size;
        int firstOutside; // the first line that reads "-1"; 41: none
        bool sizeOutside;
    } rows[] = {
        {{42, 2}, 41, false}, {{41, 2}, 41, true}, {{20, 2}, 20, true},
        {{45, 1}, 1, true},   {{1, 1}, 1, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(
            QStringLiteral("%1x%2").arg(row.size.width()).arg(row.size.height()).toStdString());
        TestEnvironment::get().reset();
        QImage picture(row.size, QImage::Format_RGB32);
        picture.fill(QColor(74, 0, 0));
        putSlotPicture(1, picture);
        Editor& w = editor();
        confirmOpen(1);
        tick();
        for (int k = 1; k <= 40; ++k)
            EXPECT_EQ(w.lineField(k)->text(), k >= row.firstOutside ? "-1" : "74") << k;
        EXPECT_EQ(w.sizeCode()->text(), row.sizeOutside ? "-1" : "74");
        EXPECT_EQ(w.canvas()->image().size(), row.size);
        EXPECT_EQ(w.canvas()->size(), row.size + QSize(4, 4)) << "the box takes the picture's size";

        // A later save draws nothing outside and writes a picture of that size.
        for (int k = 1; k <= 40; ++k)
            w.lineField(k)->setText("8");
        save(w, 2);
        tick(41);
        const QImage saved = slotPicture(2);
        ASSERT_EQ(saved.size(), row.size);
        for (int k = 1; k < row.firstOutside && k <= 40; ++k)
            EXPECT_EQ(picture::colourValue(saved, k, 1), 8) << k;
    }
}

TEST_F(ProgramFile, ABluePartReadsAbove65535AndComesBackUnchanged)
{
    QImage picture = programPicture({74});
    picture.setPixel(3, 1, qRgb(1, 2, 3));
    putSlotPicture(1, picture);
    Editor& w = editor();
    confirmOpen(1);
    tick();
    const qint64 value = 1 + 2 * 256 + 3 * 65536;
    ASSERT_EQ(w.lineField(3)->text(), QString::number(value));
    save(w, 2);
    tick(41);
    EXPECT_EQ(slotPicture(2).pixel(3, 1), qRgb(1, 2, 3)) << "no code: nothing drawn over it";
    confirmOpen(2);
    tick();
    EXPECT_EQ(w.lineField(3)->text(), QString::number(value));
}

TEST_F(ProgramFile, OpeningIsDoneOnceAndReachesNoFileUntilTheNextSave)
{
    Editor& w = editor();
    w.lineField(1)->setText("8");
    save(w, 1);
    tick(41);
    const QByteArray written = slotBytes(1);
    putSlotPicture(2, programPicture({16, 24}, 24));
    confirmOpen(2);
    tick();
    EXPECT_EQ(slotBytes(1), written) << "an open changes no file";
    EXPECT_EQ(w.lineField(2)->text(), "24");
    EXPECT_EQ(w.columnCounter()->text(), "1") << "the opener leaves the counter alone";
    EXPECT_EQ(w.programPath()->text(), QStringLiteral("c:\\pemoデータ2"));
    // Touching the file after the open does not reach the fields.
    putSlotPicture(2, programPicture({33}));
    tick(100);
    EXPECT_EQ(w.lineField(1)->text(), "16");
}

TEST_F(ProgramFile, AFailedOpenIsToldAndChangesNothing)
{
    for (const UnreadableFile& row : unreadableFiles()) {
        SCOPED_TRACE(row.what);
        TestEnvironment::get().reset();
        Editor& w = editor();
        tick();
        row.make(slotFile(2));
        w.lineField(1)->setText("74");
        w.sizeCode()->setText("24");
        w.canvas()->setPixel(2, 1, qRgb(8, 0, 0));
        const QImage canvas = w.canvas()->image();
        confirmOpen(2);
        tick();
        ASSERT_EQ(notices().size(), 1);
        const QString told = notices().front();
        EXPECT_TRUE(told.startsWith(QStringLiteral("プログラムを開けませんでした。\n")))
            << told.toStdString();
        EXPECT_TRUE(told.contains(QString::fromUtf8(row.reason))) << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("c:\\pemoデータ2"))) << told.toStdString();
        EXPECT_TRUE(told.contains(slotFile(2))) << told.toStdString();
        EXPECT_EQ(w.lineField(1)->text(), "74");
        EXPECT_EQ(w.lineField(2)->text(), "0");
        EXPECT_EQ(w.sizeCode()->text(), "24");
        EXPECT_EQ(w.canvas()->image(), canvas);
        EXPECT_EQ(w.openerTimer()->interval(), 0);
        tick(100);
        EXPECT_EQ(notices().size(), 1) << "told once";
    }
}

TEST_F(ProgramFile, OpeningSlot1AfterSlot2UsesTheLastAnswer)
{
    putSlotPicture(1, programPicture({8}));
    putSlotPicture(2, programPicture({16}));
    Editor& w = editor();
    editor::EditorCommands::openCommand(2);
    editor::EditorCommands::openCommand(1);
    confirmOpen(1);
    tick();
    EXPECT_EQ(w.lineField(1)->text(), "8");
    EXPECT_EQ(w.programPath()->text(), QStringLiteral("c:\\pemoデータ"));
}

// The first save makes the drive c: folder; where it cannot be made, the
// notice after "保存しました。" says why, and the editor goes on.
TEST_F(ProgramFile, TheFirstSaveMakesTheDriveCFolderOrSaysWhyItCannot)
{
    const QByteArray saved = qgetenv("PEMO_DRIVE_C");
    const QString deep = TestEnvironment::get().driveCFile("deep/c");
    qputenv("PEMO_DRIVE_C", deep.toUtf8());
    Editor& w = editor();
    save(w, 1);
    tick(41);
    EXPECT_EQ(notices(), QStringList{QStringLiteral("保存しました。")});
    EXPECT_TRUE(QFileInfo(deep + QStringLiteral("/pemoデータ")).isFile());

    // A file stands where a folder on the way should be.
    const QString blocked = TestEnvironment::get().driveCFile("file/c");
    QFile blocker(TestEnvironment::get().driveCFile("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("PEMO_DRIVE_C", blocked.toUtf8());
    notices().clear();
    save(w, 1);
    tick(41);
    ASSERT_EQ(notices().size(), 2);
    EXPECT_EQ(notices()[0], QStringLiteral("保存しました。"));
    // Which folder could not be made, once, and the system's reason in Japanese.
    EXPECT_EQ(notices()[1], QStringLiteral("プログラムは保存されませんでした。\n"
                                           "ドライブ c: にあたるフォルダ %1 を作れませんでした。\n"
                                           "保存先: c:\\pemoデータ\nファイル: %1/pemoデータ\n"
                                           "（パスの途中にフォルダではないものがあります）")
                                .arg(blocked));
    EXPECT_EQ(Editor::current(), &w) << "the editor goes on";
    qputenv("PEMO_DRIVE_C", saved);
}

// A slot that leads to something other than a regular file (here a link to
// a FIFO) is not replaced by the save: the notice after "保存しました。" says
// the program was not saved, and the FIFO stays a FIFO.
TEST_F(ProgramFile, ASaveToASlotLinkedToAFifoIsRefusedAndTold)
{
    Editor& w = editor();
    w.lineField(1)->setText("8");
    const QString fifo = TestEnvironment::get().driveCFile("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(fifo, slotFile(1)));
    save(w, 1);
    tick(41);
    ASSERT_EQ(notices().size(), 2);
    EXPECT_EQ(notices()[0], QStringLiteral("保存しました。"));
    EXPECT_EQ(notices()[1],
              QStringLiteral("プログラムは保存されませんでした。\n"
                             "ファイルに書き込めません。ふつうのファイルではありません"
                             "（フォルダや特殊なファイルです）。保存先にあるものは元のままです。\n"
                             "保存先: c:\\pemoデータ\nファイル: %1")
                  .arg(slotFile(1)));
    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the FIFO is left as it was";
    EXPECT_EQ(QFileInfo(slotFile(1)).symLinkTarget(), fifo) << "and so is the link";
    EXPECT_EQ(Editor::current(), &w) << "the editor goes on";
}

// A save writes the canvas as a 24-bit bitmap: two headers of 54 bytes, then
// every row padded to four bytes.
TEST_F(ProgramFile, TheSavedFileIsAsLargeAsTheOpenerReckons)
{
    for (const QSize size : {QSize(1, 1), QSize(2, 1), QSize(3, 2), QSize(4, 3), QSize(5, 1),
                             QSize(45, 5), QSize(47, 2)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        QImage canvas(size, QImage::Format_RGB32);
        canvas.fill(Qt::black);
        putSlotPicture(1, canvas);
        EXPECT_EQ(QFileInfo(slotFile(1)).size(), picture::savedFileBytes(size));
    }
}

namespace {

// A two-colour PNG, a few kilobytes however large it is: black, with (1, 1)
// the colour of code 74.
void putTwoColourPng(const QString& file, QSize size)
{
    QImage image(size, QImage::Format_Mono);
    image.setColorTable({qRgb(0, 0, 0), picture::colourOf(74)});
    image.fill(0);
    image.setPixel(1, 1, 1);
    ASSERT_TRUE(image.save(file, "PNG"));
}

} // namespace

// An open takes the size of the picture it opens, and a save writes that
// size as a 24-bit bitmap: a picture is opened only when that bitmap is one
// an open reads again (MaxPictureFileBytes). The sizes lie a row or a column
// either side of the bound; 5461 x 4096 holds exactly 64 MiB of pixels and is
// over by its headers.
TEST_F(ProgramFile, APictureTooLargeToBeSavedAndOpenedAgainIsRefused)
{
    const struct
    {
        QSize size;
        bool opens;
    } rows[] = {
        {{4096, 5461}, true},
        {{4096, 5462}, false},
        {{5460, 4096}, true},
        {{5461, 4096}, false},
    };
    for (const auto& row : rows) {
        const QString name = QStringLiteral("%1x%2").arg(row.size.width()).arg(row.size.height());
        SCOPED_TRACE(name.toStdString());
        ASSERT_EQ(picture::savedFileBytes(row.size) <= picture::MaxPictureFileBytes,
                  row.opens);
        TestEnvironment::get().reset();
        Editor& w = editor();
        tick();
        putTwoColourPng(slotFile(1), row.size);
        ASSERT_LT(QFileInfo(slotFile(1)).size(), 1024 * 1024);
        w.lineField(1)->setText("16");
        w.sizeCode()->setText("24");
        const QImage canvas = w.canvas()->image();
        confirmOpen(1);
        tick();
        EXPECT_EQ(w.openerTimer()->interval(), 0);
        if (!row.opens) {
            ASSERT_EQ(notices().size(), 1);
            const QString told = notices().front();
            EXPECT_TRUE(told.startsWith(QStringLiteral("プログラムを開けませんでした。\n"
                                                       "絵が大きすぎてプログラムになりません")))
                << told.toStdString();
            EXPECT_TRUE(told.contains(QStringLiteral("64 MB"))) << told.toStdString();
            EXPECT_TRUE(told.contains(
                QStringLiteral("幅 %1、高さ %2").arg(row.size.width()).arg(row.size.height())))
                << told.toStdString();
            EXPECT_TRUE(told.contains(slotFile(1))) << told.toStdString();
            EXPECT_EQ(w.lineField(1)->text(), "16");
            EXPECT_EQ(w.sizeCode()->text(), "24");
            EXPECT_EQ(w.canvas()->image(), canvas);
            continue;
        }
        ASSERT_TRUE(notices().isEmpty()) << notices().front().toStdString();
        EXPECT_EQ(w.lineField(1)->text(), "74");
        EXPECT_EQ(w.sizeCode()->text(), "0");
        EXPECT_EQ(w.canvas()->image().size(), row.size);

        // Saved, it is a file the next open reads.
        w.lineField(1)->setText("8");
        save(w, 2);
        tick(41);
        EXPECT_EQ(QFileInfo(slotFile(2)).size(), picture::savedFileBytes(row.size));
        w.lineField(1)->setText("16");
        confirmOpen(2);
        tick();
        EXPECT_EQ(notices(), QStringList{QStringLiteral("保存しました。")});
        EXPECT_EQ(w.lineField(1)->text(), "8");
        EXPECT_EQ(w.canvas()->image().size(), row.size);
    }
}
