#include "common/FileError.h"

#include <cerrno>

namespace pemo::picture {

namespace {

struct TaskWords
{
    const char16_t* headline;
    const char16_t* pathLabel;
};

TaskWords wordsFor(FileTask task)
{
    switch (task) {
    case FileTask::OpenProgram:
        return {u"プログラムを開けませんでした。", u"開く先"};
    case FileTask::SaveProgram:
        return {u"プログラムは保存されませんでした。", u"保存先"};
    case FileTask::RunProgram:
        return {u"プログラムを実行できません。", u"プログラム"};
    case FileTask::ShowPicture:
        return {u"絵を表示できませんでした。", u"絵"};
    }
    return {u"", u""};
}

// Why the file failed, from the fault alone; `writing` for a save.
QString reasonFor(FileFault fault, bool writing)
{
    const QString unreadable = QStringLiteral("ファイルを読み込めません。");
    switch (fault) {
    case FileFault::None:
        return {};
    case FileFault::NoFolder:
        return QStringLiteral("ドライブ c: にあたるフォルダがありません。");
    case FileFault::NoPath:
        return QStringLiteral("ドライブ c: の中のファイルを指していません。");
    case FileFault::Missing:
        return QStringLiteral("ファイルがありません。");
    case FileFault::NotAFile:
        if (writing)
            return QStringLiteral(
                "ファイルに書き込めません。ふつうのファイルではありません"
                "（フォルダや特殊なファイルです）。保存先にあるものは元のままです。");
        return unreadable +
               QStringLiteral("ふつうのファイルではありません（フォルダや特殊なファイルです）。");
    case FileFault::TooLarge:
        return unreadable + QStringLiteral("大きすぎます（絵として読むのは %1 MB までです）。")
                                .arg(MaxPictureFileBytes / (1024 * 1024));
    case FileFault::CannotRead:
        return unreadable;
    case FileFault::NotAPicture:
        return unreadable + QStringLiteral("読める絵ではありません。");
    case FileFault::Damaged:
        return unreadable + QStringLiteral("絵のデータが壊れています。");
    case FileFault::CannotWrite:
        return QStringLiteral("ファイルに書き込めません。保存先にあったファイルは元のままです。");
    case FileFault::Oversized:
        return QStringLiteral(
                   "絵が大きすぎてプログラムになりません（保存すると %1 MB を超えます）。")
            .arg(MaxPictureFileBytes / (1024 * 1024));
    }
    return {};
}

} // namespace

QString systemReason(int systemError)
{
    switch (systemError) {
    case 0:
        return {};
    case ENOSPC:
        return QStringLiteral("ディスクに空きがありません");
    case EACCES:
    case EPERM:
        return QStringLiteral("許可がありません");
    case EROFS:
        return QStringLiteral("読み取り専用のファイルシステムです");
    case EISDIR:
        return QStringLiteral("フォルダです");
    case ENOTDIR:
        return QStringLiteral("パスの途中にフォルダではないものがあります");
    case EFBIG:
        return QStringLiteral("ファイルが大きすぎます");
    case ENOENT:
        return QStringLiteral("そのようなファイルやフォルダはありません");
    case EIO:
        return QStringLiteral("入出力エラーです");
    }
    return qt_error_string(systemError);
}

QString fileNotice(FileTask task, const QString& systemPath, const QString& realFile,
                   const FileError& error)
{
    const TaskWords words = wordsFor(task);
    // A missing folder's detail says which folder and why there is none: it
    // stands in the reason's place instead of saying the same again.
    const bool detailIsTheReason = error.fault == FileFault::NoFolder && !error.detail.isEmpty();
    const QString reason =
        detailIsTheReason ? error.detail : reasonFor(error.fault, task == FileTask::SaveProgram);
    QString text = QString::fromUtf16(words.headline) + u'\n' + reason + u'\n' +
                   QString::fromUtf16(words.pathLabel) + QStringLiteral(": ") + systemPath +
                   QStringLiteral("\nファイル: ") +
                   (realFile.isEmpty() ? QStringLiteral("-") : realFile);
    const QString more = error.systemError != 0 ? systemReason(error.systemError)
                         : detailIsTheReason    ? QString()
                                                : error.detail;
    if (!more.isEmpty())
        text += QStringLiteral("\n（") + more + u'）';
    return text;
}

} // namespace pemo::picture
