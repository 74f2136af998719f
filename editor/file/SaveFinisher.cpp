#include "editor/file/SaveFinisher.h"

#include "common/Numbers.h"
#include "common/ProgramPicture.h"
#include "editor/file/ProgramCanvas.h"
#include "editor/window/EditorWindow.h"
#include "platform/DriveC.h"
#include "platform/Notices.h"
#include "platform/Timer.h"

#include <QLineEdit>

namespace pemo::editor {

void SaveFinisher::run(EditorWindow& window)
{
    const std::optional<double> size = readNumber(window.sizeCode()->text());
    for (int code : {8, 16, 24}) {
        if (size && *size == code)
            window.canvas()->setPixel(picture::SizePixelX, picture::DataRow, qRgb(code, 0, 0));
    }

    const QString systemPath = window.programPath()->text();
    const QString realFile = platform::DriveC::resolve(systemPath);
    // Writing is what makes the drive c: folder.
    const QString noFolder = platform::DriveC::make();
    const picture::FileError problem =
        noFolder.isEmpty() ? picture::savePicture(window.canvas()->image(), realFile)
                           : picture::FileError{picture::FileFault::NoFolder, noFolder};
    window.finisherTimer()->setInterval(0);
    window.fileRequests().startHeld();

    if (!problem.ok())
        platform::Notices::inform(
            picture::fileNotice(picture::FileTask::SaveProgram, systemPath, realFile, problem));
}

} // namespace pemo::editor
