#include "platform/DriveC.h"

#include <QDir>
#include <QStandardPaths>

namespace pemo::platform {

QString DriveC::root()
{
    QString folder = qEnvironmentVariable("PEMO_DRIVE_C");
    if (folder.isEmpty()) {
        QString data = qEnvironmentVariable("XDG_DATA_HOME");
        if (data.isEmpty())
            data = QDir::homePath() + QStringLiteral("/.local/share");
        folder = data + QStringLiteral("/pemo/c");
    }
    QDir().mkpath(folder);
    return QDir(folder).absolutePath();
}

QString DriveC::resolve(const QString& systemPath)
{
    QString rest = systemPath;
    if (rest.size() >= 2 && rest[1] == u':' && rest[0].toLower() == u'c')
        rest = rest.mid(2);
    rest.replace(u'\\', u'/');
    const QStringList parts = rest.split(u'/', Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.contains(QStringLiteral("..")))
        return {};
    return root() + u'/' + parts.join(u'/');
}

} // namespace pemo::platform
