#include "editor/file/ProgramOpener.h"

#include "common/ProgramPicture.h"
#include "editor/file/ProgramCanvas.h"
#include "editor/window/EditorWindow.h"
#include "execution/DrivePicture.h"
#include "platform/Notices.h"
#include "platform/Timer.h"

#include <QLineEdit>

namespace pemo::editor {

void ProgramOpener::run(EditorWindow& window)
{
    const QString systemPath = window.programPath()->text();
    QString realFile;
    const picture::LoadResult result = execution::loadDrivePicture(systemPath, realFile);

    if (result.ok()) {
        window.canvas()->setPicture(result.image);
        const picture::DecodedProgram program = picture::decode(window.canvas()->image());
        for (int k = 1; k <= picture::LineCount; ++k)
            window.lineField(k)->setText(program.lines[k - 1]);
        window.sizeCode()->setText(program.sizeCode);
    }
    window.openerTimer()->setInterval(0);
    window.fileRequests().startHeld();

    if (!result.ok())
        platform::Notices::inform(picture::fileNotice(picture::FileTask::OpenProgram, systemPath,
                                                      realFile, result.error));
}

} // namespace pemo::editor
