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
    Oversized,   // a picture whose program file, saved, would be over MaxPictureFileBytes
};

struct FileError
{
    FileFault fault = FileFault::None;
    // More in our own words: which part of a damaged bitmap is wrong, which
    // drive c: folder there is none of and why; or, where the system gave no
    // error number, the words it gave instead. May be empty.
    QString detail;
    // The system's error number (errno) when it was the system that refused;
    // 0 when there is none.
    int systemError = 0;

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

// The system's reason for an error number, in Japanese for the reasons a
// file commonly fails with, in the system's own words for the rest; empty
// for 0.
QString systemReason(int systemError);

// The notice that tells a file problem, the same for every task: what could
// not be done and why, the system path and the real file behind it, and the
// system's reason when there is one. Each is said once: for a missing drive
// c: folder the detail, which names the folder, is the reason.
QString fileNotice(FileTask task, const QString& systemPath, const QString& realFile,
                   const FileError& error);

} // namespace pemo::picture
