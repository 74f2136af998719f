#include "tests/support/WindowManager.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

namespace pemo::test::WindowManager {

namespace {

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The window ids of a root window property such as "NAME: window id # 0x1, 0x2".
QList<quint64> rootWindows(const char* property)
{
    static const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
    QList<quint64> ids;
    const QString line = run("xprop", {"-root", QLatin1String(property)});
    for (const QRegularExpressionMatch& match : id.globalMatch(line))
        ids << match.captured().toULongLong(nullptr, 16);
    return ids;
}

} // namespace

quint64 activeWindow()
{
    const QList<quint64> ids = rootWindows("_NET_ACTIVE_WINDOW");
    return ids.isEmpty() ? 0 : ids.first();
}

QList<quint64> stackingOrder()
{
    return rootWindows("_NET_CLIENT_LIST_STACKING");
}

bool inFront(const QWidget* window)
{
    const QList<quint64> order = stackingOrder();
    return activeWindow() == window->winId() && !order.isEmpty() && order.last() == window->winId();
}

bool activate(const QWidget* window)
{
    run("xdotool", {"windowactivate", "--sync", QString::number(window->winId())});
    return QTest::qWaitFor([window] { return inFront(window); }, 3000);
}

QString name(const QWidget* window)
{
    const QString line =
        run("xprop", {"-id", QString::number(window->winId()), "-notype", "_NET_WM_NAME"});
    const qsizetype quote = line.indexOf('"');
    return quote < 0 ? line : line.mid(quote + 1).chopped(1);
}

bool maximised(quint64 window)
{
    const QString state = run("xprop", {"-id", QString::number(window), "_NET_WM_STATE"});
    return state.contains("_NET_WM_STATE_MAXIMIZED_VERT") &&
           state.contains("_NET_WM_STATE_MAXIMIZED_HORZ");
}

QSize outerSize(quint64 window)
{
    static const QRegularExpression clientSize(QStringLiteral("Geometry: (\\d+)x(\\d+)"));
    static const QRegularExpression extents(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"));
    const QString id = QString::number(window);
    const QRegularExpressionMatch client =
        clientSize.match(run("xdotool", {"getwindowgeometry", id}));
    const QRegularExpressionMatch frame =
        extents.match(run("xprop", {"-id", id, "_NET_FRAME_EXTENTS"}));
    if (!client.hasMatch() || !frame.hasMatch())
        return {};
    const auto at = [](const QRegularExpressionMatch& m, int i) { return m.captured(i).toInt(); };
    return {at(client, 1) + at(frame, 1) + at(frame, 2),
            at(client, 2) + at(frame, 3) + at(frame, 4)};
}

} // namespace pemo::test::WindowManager
