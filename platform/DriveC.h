#pragma once

#include <QString>

namespace pemo::platform {

// The fixed paths of the system ("c:\pemoデータ", "c:\1.bmp", "c:\pemo") are
// kept as the system's own texts and mapped, when a file is opened, into the
// folder that stands for drive c: $PEMO_DRIVE_C if set, otherwise
// $XDG_DATA_HOME/pemo/c (by default ~/.local/share/pemo/c).
class DriveC
{
public:
    // The folder that stands for drive c:, created when first needed.
    static QString root();

    // The real file a system path names: "c:\pemoデータ" -> <root>/pemoデータ.
    // A path that would climb out of the folder ("c:\..\x") names nothing
    // inside it and maps to an empty text.
    static QString resolve(const QString& systemPath);
};

} // namespace pemo::platform
