#pragma once

#include <QString>

namespace pemo::picture {

// The largest file read as a picture: 64 MiB, far more than a true-colour
// bitmap of a whole 4K screen (about 33 MB). A larger file is refused unread.
inline constexpr qint64 MaxPictureFileBytes = qint64(64) * 1024 * 1024;

// What went wrong with a program or picture file, reading or writing it.
enum class FileFault
{
    None,
    NoFolder,    // there is no drive c: folder, or it cannot be made
    NoPath,      // the path names no file inside drive c:
    Missing,     // there is no file at the path
    NotAFile,    // a folder, a FIFO, a device or another special file
    TooLarge,    // more than MaxPictureFileBytes
    CannotRead,  // the system refused to open or read it
    NotAPicture, // no picture format reads it
    Damaged,     // a bitmap whose headers do not fit its data
    CannotWrite, // the system refused to write it whole
};

struct FileError
{
    FileFault fault = FileFault::None;
    // The system's own words (Qt's or the C library's), or which part of a
    // damaged bitmap is wrong; may be empty.
    QString detail;

    bool ok() const { return fault == FileFault::None; }
};

// What the user was doing when the file failed: the notice's first line.
enum class FileTask
{
    OpenProgram, // the editor's open
    SaveProgram, // the editor's save
    RunProgram,  // the runner's start-up
    ShowPicture, // a ShowPicture instruction
};

// The notice that tells a file problem, the same for every task: what could
// not be done, why, the system path and the real file behind it, and the
// system's own words when there are any.
QString fileNotice(FileTask task, const QString& systemPath, const QString& realFile,
                   const FileError& error);

} // namespace pemo::picture
