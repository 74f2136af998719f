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
        return {FileFault::CannotRead, {}, error};
    }
    const auto closeIt = qScopeGuard([fd] { ::close(fd); });
    struct stat info = {};
    if (::fstat(fd, &info) != 0)
        return {FileFault::CannotRead, {}, errno};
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
            return {FileFault::CannotRead, {}, errno};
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

// Only a regular file is replaced by a save. QSaveFile follows links and
// renames its new file over whatever the path leads to, so a slot linked to
// a device, a FIFO or a folder would lose that thing and the save would be
// told as done. A link to a regular file is written through: the file gets
// the new content and the link stays a link. Where nothing stands yet, and
// where a link leads to nothing, the file is made, as QSaveFile makes a
// dangling link's target: the same as a link to a file, only the first time.
FileError checkWhatIsReplaced(const QString& filePath)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(filePath).constData(), &info) == 0)
        return S_ISREG(info.st_mode) ? FileError{} : FileError{FileFault::NotAFile, {}};
    const int error = errno;
    if (error == ENOENT)
        return {};
    return {FileFault::CannotWrite, {}, error};
}

// A failed QSaveFile call: the system's error number, read right after it,
// or Qt's words where the system set none.
FileError writeFailure(const QSaveFile& file, int error)
{
    if (error != 0)
        return {FileFault::CannotWrite, {}, error};
    return {FileFault::CannotWrite,
            file.error() != QFileDevice::NoError ? file.errorString() : QString()};
}

// Puts the written bytes on the disk, where a file system that allots space
// late tells a full disk only now. Returns the system's error number for a
// failure; a file system that cannot sync is no failure.
int syncToDisk(QSaveFile& file)
{
    if (::fsync(file.handle()) == 0)
        return 0;
    const int error = errno;
    return error == EINVAL || error == EROFS || error == ENOTSUP ? 0 : error;
}

} // namespace

FileError savePicture(const QImage& image, const QString& filePath)
{
    if (filePath.isEmpty())
        return {FileFault::NoPath, {}};
    // Qt writes every picture of more than eight bits a pixel as 24-bit BMP.
    // Encoded in memory first, so that every write to the file is one of ours
    // and its error number is the one read after it.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP"))
            return {FileFault::CannotWrite, {}};
    }
    if (FileError refused = checkWhatIsReplaced(filePath); !refused.ok())
        return refused;

    QSaveFile file(filePath);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int error = errno;
        // A folder put there since the look above is told as one, not in Qt's words.
        if (FileError refused = checkWhatIsReplaced(filePath); !refused.ok())
            return refused;
        return writeFailure(file, error);
    }
    // The bytes wait in the file's buffer until they are flushed, and a full
    // disk or a file-size limit shows only then; commit() does not look at
    // that failure and would put the short file in place of the earlier one.
    errno = 0;
    const bool written =
        file.write(bytes) == bytes.size() && file.flush() && file.error() == QFileDevice::NoError;
    const int writeError = errno;
    const int syncError = written ? syncToDisk(file) : 0;
    if (!written || syncError != 0) {
        const FileError failure = syncError != 0 ? FileError{FileFault::CannotWrite, {}, syncError}
                                                 : writeFailure(file, writeError);
        file.cancelWriting();
        return failure;
    }
    // Looked at again just before the rename: what was put at the path while
    // the file was written is not replaced either.
    if (FileError refused = checkWhatIsReplaced(filePath); !refused.ok()) {
        file.cancelWriting();
        return refused;
    }
    errno = 0;
    if (!file.commit())
        return writeFailure(file, errno);
    return {};
}

qint64 savedFileBytes(QSize size)
{
    constexpr qint64 headers = 14 + 40;
    const qint64 rowBytes = (qint64(size.width()) * 24 + 31) / 32 * 4;
    return headers + rowBytes * size.height();
}

} // namespace pemo::picture
