#include "execution/DrivePicture.h"

#include "platform/DriveC.h"

namespace pemo::execution {

picture::LoadResult loadDrivePicture(const QString& systemPath, QString& realFile)
{
    realFile = platform::DriveC::resolve(systemPath);
    if (realFile.isEmpty() && !platform::DriveC::problem().isEmpty())
        return {{}, {picture::FileFault::NoFolder, platform::DriveC::problem()}};
    return picture::loadPicture(realFile);
}

} // namespace pemo::execution
