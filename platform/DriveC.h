#pragma once

#include <QString>

namespace pemo::platform {

// The fixed paths of the system ("c:\pemoデータ", "c:\1.bmp", "c:\pemo") are
// kept as the system's own texts and mapped, when a file is opened, into the
// folder that stands for drive c: $PEMO_DRIVE_C if set, otherwise
// $XDG_DATA_HOME/pemo/c, by default $HOME/.local/share/pemo/c. As the XDG
// rule says, a relative XDG_DATA_HOME is ignored; with no HOME either there
// is no folder.
namespace DriveC {

// The folder that stands for drive c:, whether it exists yet or not;
// empty when there is none (see problem()). Nothing is created here.
QString root();

// Why there is no folder, in the user's words; empty while there is one.
QString problem();

// Why there is no folder to write in: which folder and why, in the user's
// words, and the system's error number when it was the system that refused
// (0 otherwise). No text: the folder stands.
struct Unmade
{
    QString text;
    int systemError = 0;

    bool none() const { return text.isEmpty(); }
};

// Makes the folder, and the folders above it, before a file is written
// there: reading never creates it.
Unmade make();

// The real file a system path names: "c:\pemoデータ" -> <root>/pemoデータ.
// A path that would climb out of the folder ("c:\..\x") names nothing
// inside it and maps to an empty text, as does every path when there is
// no folder.
QString resolve(const QString& systemPath);

} // namespace DriveC

} // namespace pemo::platform
