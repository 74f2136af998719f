#pragma once

#include "common/ProgramPicture.h"

#include <QString>

namespace pemo::execution {

// Reads the picture that a system path ("c:\pemo", "c:\3.bmp") names in the
// drive c: folder; `realFile` gets the file it names, empty when it names
// none. With no drive c: folder at all the error says why.
picture::LoadResult loadDrivePicture(const QString& systemPath, QString& realFile);

} // namespace pemo::execution
