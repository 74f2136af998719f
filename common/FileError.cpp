#include "common/FileError.h"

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

QString reasonFor(FileFault fault)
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
    }
    return {};
}

} // namespace

QString fileNotice(FileTask task, const QString& systemPath, const QString& realFile,
                   const FileError& error)
{
    const TaskWords words = wordsFor(task);
    QString text = QString::fromUtf16(words.headline) + u'\n' + reasonFor(error.fault) + u'\n' +
                   QString::fromUtf16(words.pathLabel) + QStringLiteral(": ") + systemPath +
                   QStringLiteral("\nファイル: ") +
                   (realFile.isEmpty() ? QStringLiteral("-") : realFile);
    if (!error.detail.isEmpty())
        text += QStringLiteral("\n(") + error.detail + u')';
    return text;
}

} // namespace pemo::picture
