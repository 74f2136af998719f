#include "common/ProgramPicture.h"

#include "common/BitmapFile.h"
#include "common/Numbers.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>
#include <QScopeGuard>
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

    QImage image;
    if (FileError problem = decodePicture(std::move(data), image); !problem.ok())
        return {{}, problem};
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
