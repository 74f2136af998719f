#include "common/ProgramPicture.h"

#include "common/Numbers.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QSaveFile>
#include <QtEndian>

namespace pemo::picture {

qint64 colourValue(const QImage& image, int x, int y)
{
    if (!image.valid(x, y))
        return -1;
    const QRgb rgb = image.pixel(x, y);
    return qint64(qRed(rgb)) + 256 * qint64(qGreen(rgb)) + 65536 * qint64(qBlue(rgb));
}

DecodedProgram decode(const QImage& image)
{
    DecodedProgram program;
    for (int k = 1; k <= LineCount; ++k)
        program.lines[k - 1] = decimalText(colourValue(image, k, DataRow));
    program.sizeCode = decimalText(colourValue(image, SizePixelX, DataRow));
    return program;
}

namespace {

quint32 u32(const QByteArray& data, int offset)
{
    return qFromLittleEndian<quint32>(data.constData() + offset);
}
quint16 u16(const QByteArray& data, int offset)
{
    return qFromLittleEndian<quint16>(data.constData() + offset);
}

// Checks a Windows bitmap's headers against the size of the file. Returns an
// error text, empty when the headers are consistent.
QString checkBitmapHeader(const QByteArray& data)
{
    constexpr int fileHeader = 14;
    if (data.size() < fileHeader + 12)
        return QStringLiteral("the bitmap's header is cut short");
    const quint64 fileSize = quint64(data.size());
    const quint32 pixelOffset = u32(data, 10);
    const quint32 infoSize = u32(data, 14);
    if (quint64(fileHeader) + infoSize > fileSize)
        return QStringLiteral("the bitmap's header is cut short");

    qint64 width = 0;
    qint64 height = 0;
    quint32 bitCount = 0;
    quint32 compression = 0;
    if (infoSize == 12) {
        width = u16(data, 18);
        height = u16(data, 20);
        bitCount = u16(data, 24);
    } else if (infoSize >= 40) {
        width = qint32(u32(data, 18));
        height = qint32(u32(data, 22));
        bitCount = u16(data, 28);
        compression = u32(data, 30);
    } else {
        return QStringLiteral("the bitmap's header is of an unknown kind");
    }
    if (width <= 0 || height == 0)
        return QStringLiteral("the bitmap has no pixels");
    if (pixelOffset >= fileSize)
        return QStringLiteral("the bitmap's pixel data lies past the end of the file");

    constexpr quint32 uncompressed = 0, bitFields = 3;
    if (compression == uncompressed || compression == bitFields) {
        const quint64 stride = ((quint64(width) * bitCount + 31) / 32) * 4;
        const quint64 needed = pixelOffset + stride * quint64(height < 0 ? -height : height);
        if (needed > fileSize)
            return QStringLiteral("the bitmap's pixel data is cut short");
    }
    return {};
}

} // namespace

LoadResult loadPicture(const QString& filePath)
{
    QFile file(filePath);
    if (!file.exists())
        return {{}, QStringLiteral("there is no file"), true};
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    const QByteArray data = file.readAll();

    if (data.startsWith("BM")) {
        if (QString problem = checkBitmapHeader(data); !problem.isEmpty())
            return {{}, problem};
    }

    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull())
        return {{}, QStringLiteral("it is no readable picture")};
    return {image, {}};
}

QString savePicture(const QImage& image, const QString& filePath)
{
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // Qt writes every picture of more than eight bits a pixel as 24-bit BMP.
    if (!image.convertToFormat(QImage::Format_RGB32).save(&file, "BMP")) {
        file.cancelWriting();
        return file.errorString().isEmpty() ? QStringLiteral("the picture could not be written")
                                            : file.errorString();
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace pemo::picture
