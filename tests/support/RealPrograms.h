#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <csignal>

namespace pemo::test {

// Starts a real program as a shell would: with SIGXFSZ at its default, which
// ends a process, and not set aside as this test process has it (a child
// keeps the signals its parent ignores). What the program does about the
// signal is then its own doing.
inline void startAsFromAShell(QProcess& program)
{
    program.setChildProcessModifier([] {
        struct sigaction standard = {};
        standard.sa_handler = SIG_DFL;
        sigemptyset(&standard.sa_mask);
        ::sigaction(SIGXFSZ, &standard, nullptr);
    });
}

// True when the running process `pid` ignores `signal` (its SigIgn mask).
inline bool ignores(qint64 pid, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigIgn:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    return false;
}

// Runs xdotool with these arguments and returns what it printed.
inline QString xdotool(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    tool.waitForFinished();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// The X ids of the visible windows of process `pid` whose title matches the
// regular expression `title` (all of them for an empty one).
inline QStringList windowsOf(qint64 pid, const QString& title = QString())
{
    QStringList arguments{"search", "--all", "--onlyvisible", "--pid", QString::number(pid)};
    if (!title.isEmpty())
        arguments << "--name" << title;
    return xdotool(arguments).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace pemo::test
