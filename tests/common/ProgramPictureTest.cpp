#include "common/ProgramPicture.h"

#include "common/CodeTable.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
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
    ASSERT_EQ(savePicture(image, path), QString());

    const QByteArray bytes = bytesOf(path);
    ASSERT_TRUE(bytes.startsWith("BM"));
    EXPECT_EQ(bytes[28], 24) << "24 bits a pixel";

    const LoadResult loaded = loadPicture(path);
    ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
    EXPECT_EQ(loaded.image.size(), QSize(160, 2));
    for (const CodeRow& row : CodeTable)
        EXPECT_EQ(colourValue(loaded.image, row.place, 1), row.code);
}

TEST(ProgramPicture, RefusesMissingDamagedAndForeignFiles)
{
    QTemporaryDir dir;
    const QString good = dir.filePath("good");
    ASSERT_EQ(savePicture(blackCanvas(), good), QString());
    const QByteArray bytes = bytesOf(good);

    EXPECT_FALSE(loadPicture(dir.filePath("missing")).ok());

    writeBytes(dir.filePath("cut"), bytes.left(bytes.size() - 10));
    EXPECT_FALSE(loadPicture(dir.filePath("cut")).ok()) << "pixel data cut short";

    QByteArray farOffset = bytes;
    farOffset[10] = char(0xff);
    farOffset[11] = char(0xff);
    writeBytes(dir.filePath("offset"), farOffset);
    EXPECT_FALSE(loadPicture(dir.filePath("offset")).ok()) << "pixel data past the end";

    writeBytes(dir.filePath("header"), bytes.left(20));
    EXPECT_FALSE(loadPicture(dir.filePath("header")).ok());

    writeBytes(dir.filePath("text"), "this is no picture at all");
    EXPECT_FALSE(loadPicture(dir.filePath("text")).ok());

    EXPECT_TRUE(loadPicture(good).ok());
}

TEST(ProgramPicture, AFailedSaveLeavesTheEarlierFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("slot");
    QImage first = blackCanvas();
    first.setPixel(1, 1, colourOf(74));
    ASSERT_EQ(savePicture(first, path), QString());
    const QByteArray before = bytesOf(path);

    EXPECT_NE(savePicture(first, dir.filePath("no/such/folder/slot")), QString());
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const QString error = savePicture(blackCanvas(), path);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (geteuid() != 0) { // root may write anywhere
        EXPECT_NE(error, QString());
    }
    if (!error.isEmpty()) {
        EXPECT_EQ(bytesOf(path), before);
    }
}
