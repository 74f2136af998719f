#include "platform/DriveC.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace pemo::platform {

namespace {

// An environment variable that names an absolute folder, or an empty text.
QString absoluteFolder(const char* name)
{
    const QString value = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(value) ? value : QString();
}

} // namespace

QString DriveC::root()
{
    const QString own = qEnvironmentVariable("PEMO_DRIVE_C");
    if (!own.isEmpty())
        return QDir(own).absolutePath();
    QString data = absoluteFolder("XDG_DATA_HOME");
    if (data.isEmpty()) {
        const QString home = absoluteFolder("HOME");
        if (home.isEmpty())
            return {};
        data = home + QStringLiteral("/.local/share");
    }
    return QDir::cleanPath(data + QStringLiteral("/pemo/c"));
}

QString DriveC::problem()
{
    if (!root().isEmpty())
        return {};
    return QStringLiteral("ドライブ c: にあたるフォルダが決まりません。PEMO_DRIVE_C も、"
                          "絶対パスの XDG_DATA_HOME も、HOME も設定されていません。");
}

DriveC::Unmade DriveC::make()
{
    const QString folder = root();
    if (folder.isEmpty())
        return {problem()};
    std::error_code error;
    std::filesystem::create_directories(
        std::filesystem::path(QFile::encodeName(folder).toStdString()), error);
    if (QFileInfo(folder).isDir())
        return {};
    // The file system's errors come as errno values.
    const bool fromTheSystem = error && (error.category() == std::generic_category() ||
                                         error.category() == std::system_category());
    return {QStringLiteral("ドライブ c: にあたるフォルダ %1 を作れませんでした。").arg(folder),
            fromTheSystem ? error.value() : 0};
}

QString DriveC::resolve(const QString& systemPath)
{
    const QString folder = root();
    if (folder.isEmpty())
        return {};
    QString rest = systemPath;
    if (rest.size() >= 2 && rest[1] == u':' && rest[0].toLower() == u'c')
        rest = rest.mid(2);
    rest.replace(u'\\', u'/');
    const QStringList parts = rest.split(u'/', Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.contains(QStringLiteral("..")))
        return {};
    return folder + u'/' + parts.join(u'/');
}

} // namespace pemo::platform
