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

namespace {
QString failureText(const QString& systemPath, const QString& realFile, const QString& reason)
{
    return QStringLiteral("プログラムは保存されませんでした。\n保存先: %1\nファイル: %2\n(%3)")
        .arg(systemPath, realFile.isEmpty() ? QStringLiteral("-") : realFile, reason);
}
} // namespace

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
    QString problem = platform::DriveC::make();
    if (problem.isEmpty())
        problem = realFile.isEmpty() ? QStringLiteral("the path names no file on drive c:")
                                     : picture::savePicture(window.canvas()->image(), realFile);
    window.finisherTimer()->setInterval(0);
    window.fileRequests().startHeld();

    if (!problem.isEmpty())
        platform::Notices::inform(failureText(systemPath, realFile, problem));
}

} // namespace pemo::editor
