#pragma once

#include <QString>
#include <QTemporaryDir>

namespace pemo::bench {

// What every benchmark process sets up before its QApplication: Qt's
// offscreen platform unless another one is chosen, a drive c: of its own (a
// fresh folder, removed at the end) so that no bench reads or overwrites the
// user's files, and none of the offscreen plugin's notes on what it cannot
// do ("This plugin does not support raise()") among the figures.
class BenchEnvironment final
{
public:
    BenchEnvironment();
    BenchEnvironment(const BenchEnvironment&) = delete;
    BenchEnvironment& operator=(const BenchEnvironment&) = delete;

    QString driveC() const { return m_drive.path(); }
    QString driveCFile(const QString& name) const { return m_drive.filePath(name); }

private:
    QTemporaryDir m_drive;
};

} // namespace pemo::bench
