#include "editor/file/ProgramOpener.h"

#include "common/ProgramPicture.h"
#include "editor/file/ProgramCanvas.h"
#include "editor/window/EditorWindow.h"
#include "execution/DrivePicture.h"
#include "platform/Notices.h"
#include "platform/Timer.h"

#include <QLineEdit>

namespace pemo::editor {

namespace {

// An open takes any picture Qt reads, and the canvas takes its size; a later
// save writes that size as a 24-bit bitmap. A small PNG of large dimensions
// would so be saved as a file over MaxPictureFileBytes, which no open reads
// again. The limit stays what it is (it keeps every read of a program or a
// picture bounded); instead a picture whose saved file would be over it is
// refused here, before anything changes, as too large to be a program. Every
// file a save writes is then one the open reads.
picture::LoadResult refuseTooLarge(picture::LoadResult result)
{
    const QSize size = result.image.size();
    if (result.ok() && picture::savedFileBytes(size) > picture::MaxPictureFileBytes)
        return {{},
                {picture::FileFault::Oversized,
                 QStringLiteral("幅 %1、高さ %2 の絵").arg(size.width()).arg(size.height())}};
    return result;
}

} // namespace

void ProgramOpener::run(EditorWindow& window)
{
    const QString systemPath = window.programPath()->text();
    QString realFile;
    const picture::LoadResult result =
        refuseTooLarge(execution::loadDrivePicture(systemPath, realFile));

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
