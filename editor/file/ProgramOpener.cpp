#include "editor/file/ProgramOpener.h"

#include "common/ProgramPicture.h"
#include "editor/file/ProgramCanvas.h"
#include "editor/window/EditorWindow.h"
#include "platform/DriveC.h"
#include "platform/Notices.h"
#include "platform/Timer.h"

#include <QLineEdit>

namespace pemo::editor {

namespace {
QString failureText(const QString& systemPath, const QString& realFile,
                    const picture::LoadResult& result)
{
    const QString what = result.missing ? QStringLiteral("ファイルがありません。")
                                        : QStringLiteral("ファイルを読み込めません。");
    return QStringLiteral("プログラムを開けませんでした。%1\n開く先: %2\nファイル: %3\n(%4)")
        .arg(what, systemPath, realFile.isEmpty() ? QStringLiteral("-") : realFile, result.error);
}

// Why a slot's path names no file: there is no drive c: folder at all, or the
// path leads out of it.
QString noFileReason()
{
    const QString noFolder = platform::DriveC::problem();
    return noFolder.isEmpty() ? QStringLiteral("the path names no file on drive c:") : noFolder;
}
} // namespace

void ProgramOpener::run(EditorWindow& window)
{
    const QString systemPath = window.programPath()->text();
    const QString realFile = platform::DriveC::resolve(systemPath);
    const picture::LoadResult result = realFile.isEmpty()
                                           ? picture::LoadResult{{}, noFileReason(), true}
                                           : picture::loadPicture(realFile);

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
        platform::Notices::inform(failureText(systemPath, realFile, result));
}

} // namespace pemo::editor
