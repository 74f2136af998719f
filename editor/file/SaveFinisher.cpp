#include "editor/file/SaveFinisher.h"

#include "common/Numbers.h"
#include "common/ProgramPicture.h"
#include "common/SizeCode.h"
#include "editor/file/ProgramCanvas.h"
#include "editor/window/EditorWindow.h"
#include "platform/DriveC.h"
#include "platform/Notices.h"
#include "platform/Timer.h"

#include <QLineEdit>

namespace pemo::editor {

void SaveFinisher::run(EditorWindow& window)
{
    // Only a size the execution window knows is written; any other leaves the
    // pixel as the canvas holds it.
    const std::optional<double> size = readNumber(window.sizeCode()->text());
    if (const std::optional<SizeCode> code = size ? sizeCodeFor(*size) : std::nullopt)
        window.canvas()->setPixel(picture::SizePixelX, picture::DataRow, qRgb(int(*code), 0, 0));

    const QString systemPath = window.programPath()->text();
    const QString realFile = platform::DriveC::resolve(systemPath);
    // Writing is what makes the drive c: folder.
    const platform::DriveC::Unmade noFolder = platform::DriveC::make();
    const picture::FileError problem =
        noFolder.none()
            ? picture::savePicture(window.canvas()->image(), realFile)
            : picture::FileError{picture::FileFault::NoFolder, noFolder.text, noFolder.systemError};
    window.finisherTimer()->setInterval(0);
    window.fileRequests().startHeld();

    if (!problem.ok())
        platform::Notices::inform(
            picture::fileNotice(picture::FileTask::SaveProgram, systemPath, realFile, problem));
}

} // namespace pemo::editor
