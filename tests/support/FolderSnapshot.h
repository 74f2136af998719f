#pragma once

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <map>
#include <sys/stat.h>

namespace pemo::test {

// A regular file's content, short enough to read in a failure message.
inline QString contentOf(const QByteArray& bytes)
{
    return QStringLiteral("file of %1 bytes, sha1 %2")
        .arg(bytes.size())
        .arg(QString::fromLatin1(
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(12)));
}

// Everything under `folder`, links not followed, by path below it: each
// entry's kind, with a link's target, a regular file's content, and the
// node of anything else. Two snapshots are equal when nothing in the folder
// was changed, replaced, added or taken away.
inline std::map<QString, QString> snapshot(const QString& folder)
{
    std::map<QString, QString> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat info = {};
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
            continue;
        QString kind;
        if (S_ISLNK(info.st_mode)) {
            kind = QStringLiteral("link to ") + QFile::symLinkTarget(path);
        } else if (S_ISREG(info.st_mode)) {
            QFile file(path);
            kind = file.open(QIODevice::ReadOnly) ? contentOf(file.readAll())
                                                  : QStringLiteral("unreadable file");
        } else {
            kind = QStringLiteral("mode %1 node %2 device %3")
                       .arg(info.st_mode, 0, 8)
                       .arg(info.st_ino)
                       .arg(info.st_rdev);
        }
        entries[QDir(folder).relativeFilePath(path)] = kind;
    }
    return entries;
}

} // namespace pemo::test
