#include "bench/support/BenchEnvironment.h"

#include <QByteArray>
#include <QtGlobal>

namespace pemo::bench {

namespace {

QtMessageHandler next = nullptr;

// The offscreen plugin says so, in Qt's default category, each time a window
// is raised or sized; nothing else is held back.
void withoutPluginNotes(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support ")))
        return;
    if (next)
        next(type, context, text);
}

} // namespace

BenchEnvironment::BenchEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("PEMO_DRIVE_C", m_drive.path().toUtf8());
    next = qInstallMessageHandler(withoutPluginNotes);
}

} // namespace pemo::bench
