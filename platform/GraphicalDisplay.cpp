#include "platform/GraphicalDisplay.h"

#include <QList>
#include <cstdio>
#include <cstdlib>

namespace pemo::platform {

namespace {

// A message Qt gave while the application was being made, kept with copies of
// its context so it can be passed on afterwards.
struct HeldMessage
{
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

const char* programName = "";
QList<HeldMessage>* heldMessages = nullptr;

// What the program tried to show its windows on.
QString whatWasTried()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return QStringLiteral("Qt のプラットフォーム \"%1\" (QT_QPA_PLATFORM) を開けませんでした。")
            .arg(platform);
    const QString x11 = qEnvironmentVariable("DISPLAY");
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (x11.isEmpty() && wayland.isEmpty())
        return QStringLiteral("DISPLAY も WAYLAND_DISPLAY も設定されていません。");
    QStringList displays;
    if (!x11.isEmpty())
        displays << QStringLiteral("DISPLAY=%1").arg(x11);
    if (!wayland.isEmpty())
        displays << QStringLiteral("WAYLAND_DISPLAY=%1").arg(wayland);
    return QStringLiteral("画面 (%1) に接続できませんでした。").arg(displays.join(u' '));
}

// Qt ends with a fatal message when no platform plugin can be started, the one
// fatal message making an application gives; anything less is held.
void holdOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s: このプログラムにはグラフィカルな画面が必要です。\n%s: %s\n",
                     programName, programName, qUtf8Printable(whatWasTried()));
        std::fflush(stderr);
        std::_Exit(GraphicalDisplay::Missing);
    }
    heldMessages->append(
        {type, context.file, context.line, context.function, context.category, text});
}

} // namespace

std::unique_ptr<QApplication> GraphicalDisplay::open(int& argc, char** argv, const char* program)
{
    QList<HeldMessage> held;
    programName = program;
    heldMessages = &held;
    const QtMessageHandler previous = qInstallMessageHandler(holdOrEnd);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    heldMessages = nullptr;
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(),
                                         message.category.constData());
        previous(message.type, context, message.text);
    }
    return application;
}

} // namespace pemo::platform
