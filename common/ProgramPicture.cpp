#include "common/ProgramPicture.h"

#include "common/Numbers.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QSaveFile>
#include <QScopeGuard>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

FileError damaged(const char16_t* what)
{
    return {FileFault::Damaged, QString::fromUtf16(what)};
}

// Checks a Windows bitmap's headers against the size of the file, so that Qt
// never decodes pixels that the file does not hold (it would leave them
// uninitialised). A file that ends inside the padding of its last row holds
// every pixel: the padding is added here, since Qt reads a row of more than
// eight bits a pixel only whole.
FileError checkBitmap(QByteArray& data)
{
    constexpr quint64 fileHeader = 14;
    if (quint64(data.size()) < fileHeader + 12)
        return damaged(u"ヘッダが途中で切れています");
    const quint64 fileSize = quint64(data.size());
    const quint32 pixelOffset = u32(data, 10);
    const quint32 infoSize = u32(data, 14);
    if (fileHeader + infoSize > fileSize)
        return damaged(u"ヘッダが途中で切れています");

    qint64 width = 0;
    qint64 height = 0;
    quint32 bitCount = 0;
    quint32 compression = 0;
    quint32 coloursUsed = 0;
    if (infoSize == 12) {
        width = u16(data, 18);
        height = u16(data, 20);
        bitCount = u16(data, 24);
    } else if (infoSize >= 40) {
        width = qint32(u32(data, 18));
        height = qint32(u32(data, 22));
        bitCount = u16(data, 28);
        compression = u32(data, 30);
        coloursUsed = u32(data, 46);
    } else {
        return damaged(u"ヘッダの種類がわかりません");
    }
    if (width <= 0 || height == 0)
        return damaged(u"画素がありません");
    if (pixelOffset >= fileSize)
        return damaged(u"画素データの位置がファイルの外です");

    constexpr quint32 uncompressed = 0, bitFields = 3;
    if (compression != uncompressed && compression != bitFields)
        return {};
    switch (bitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        return damaged(u"画素の形式がわかりません");
    }

    // The pixel rows begin at the offset the header gives, but never before
    // the end of the headers and the colour table.
    const quint64 tableEntries = bitCount <= 8 ? (coloursUsed ? coloursUsed : 1u << bitCount) : 0;
    const quint64 tableStart = fileHeader + (infoSize >= 108 ? 40 : infoSize);
    const quint64 firstRow =
        std::max<quint64>(pixelOffset, tableStart + tableEntries * (infoSize == 12 ? 3 : 4));
    const quint64 stride = ((quint64(width) * bitCount + 31) / 32) * 4;
    const quint64 rowBytes = (quint64(width) * bitCount + 7) / 8;
    const quint64 rows = quint64(height < 0 ? -height : height);
    if (firstRow > fileSize || (rows - 1) > (fileSize - firstRow) / stride)
        return damaged(u"画素データが途中で切れています");
    const quint64 lastPixelEnd = firstRow + (rows - 1) * stride + rowBytes;
    if (lastPixelEnd > fileSize)
        return damaged(u"画素データが途中で切れています");
    const quint64 end = firstRow + rows * stride;
    if (end > fileSize)
        data.append(qsizetype(end - fileSize), '\0');
    return {};
}

// Reads a whole regular file of at most MaxPictureFileBytes. The file is
// opened without waiting (a FIFO with no writer would block an ordinary open
// for ever) and its kind is taken from the open descriptor, so nothing can be
// put in its place between the look and the read.
FileError readRegularFile(const QString& filePath, QByteArray& data)
{
    const int fd = ::open(QFile::encodeName(filePath).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return {FileFault::Missing, {}};
        return {FileFault::CannotRead, qt_error_string(error)};
    }
    const auto closeIt = qScopeGuard([fd] { ::close(fd); });
    struct stat info = {};
    if (::fstat(fd, &info) != 0)
        return {FileFault::CannotRead, qt_error_string(errno)};
    if (!S_ISREG(info.st_mode))
        return {FileFault::NotAFile, {}};
    if (info.st_size > MaxPictureFileBytes)
        return {FileFault::TooLarge, {}};

    data.reserve(qsizetype(info.st_size));
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {FileFault::CannotRead, qt_error_string(errno)};
        if (got == 0)
            return {};
        data.append(chunk, got);
        if (data.size() > MaxPictureFileBytes) // it grew while it was read
            return {FileFault::TooLarge, {}};
    }
}

} // namespace

LoadResult loadPicture(const QString& filePath)
{
    if (filePath.isEmpty())
        return {{}, {FileFault::NoPath, {}}};
    QByteArray data;
    if (FileError problem = readRegularFile(filePath, data); !problem.ok())
        return {{}, problem};

    if (data.startsWith("BM")) {
        if (FileError problem = checkBitmap(data); !problem.ok())
            return {{}, problem};
    }

    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull())
        return {{}, {FileFault::NotAPicture, {}}};
    return {image, {}};
}

namespace {

// Puts the written bytes on the disk, where a file system that allots space
// late tells a full disk only now. Returns the system's words for a failure;
// a file system that cannot sync is no failure.
QString syncToDisk(QSaveFile& file)
{
    if (::fsync(file.handle()) == 0 || errno == EINVAL || errno == EROFS || errno == ENOTSUP)
        return {};
    return qt_error_string(errno);
}

} // namespace

FileError savePicture(const QImage& image, const QString& filePath)
{
    if (filePath.isEmpty())
        return {FileFault::NoPath, {}};
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return {FileFault::CannotWrite, file.errorString()};
    // Qt writes every picture of more than eight bits a pixel as 24-bit BMP.
    const bool encoded = image.convertToFormat(QImage::Format_RGB32).save(&file, "BMP");
    // The bytes wait in the file's buffer until they are flushed, and a full
    // disk or a file-size limit shows only then; commit() does not look at
    // that failure and would put the short file in place of the earlier one.
    const bool flushed = encoded && file.flush() && file.error() == QFileDevice::NoError;
    const QString syncFailure = flushed ? syncToDisk(file) : QString();
    if (!flushed || !syncFailure.isEmpty()) {
        const QString detail = !syncFailure.isEmpty()                 ? syncFailure
                               : file.error() != QFileDevice::NoError ? file.errorString()
                                                                      : QString();
        file.cancelWriting();
        return {FileFault::CannotWrite, detail};
    }
    if (!file.commit())
        return {FileFault::CannotWrite, file.errorString()};
    return {};
}

} // namespace pemo::picture
