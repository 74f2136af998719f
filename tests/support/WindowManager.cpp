#include "tests/support/WindowManager.h"

#include <QHash>
#include <QProcess>
#include <QRegion>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>
#include <optional>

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
    // The frame that holds each managed window: its ancestor among the root
    // window's children.
    static const QRegularExpression root(QStringLiteral("Root window id: (0x[0-9a-f]+)"));
    static const QRegularExpression parent(QStringLiteral("Parent window id: (0x[0-9a-f]+)"));
    QHash<quint64, quint64> managedIn;
    for (quint64 managed : rootWindows("_NET_CLIENT_LIST")) {
        quint64 window = managed;
        for (int depth = 0; depth < 8; ++depth) {
            const QString tree = run("xwininfo", {"-tree", "-id", QString::number(window)});
            const QRegularExpressionMatch r = root.match(tree);
            const QRegularExpressionMatch p = parent.match(tree);
            if (!r.hasMatch() || !p.hasMatch())
                break;
            if (p.captured(1) == r.captured(1)) {
                managedIn.insert(window, managed);
                break;
            }
            window = p.captured(1).toULongLong(nullptr, 16);
        }
    }
    // xwininfo lists the root window's children from the top down.
    static const QRegularExpression child(QStringLiteral("^\\s+(0x[0-9a-f]+) "),
                                          QRegularExpression::MultilineOption);
    QList<quint64> order;
    const QString children = run("xwininfo", {"-root", "-children"});
    for (const QRegularExpressionMatch& match : child.globalMatch(children)) {
        const quint64 frame = match.captured(1).toULongLong(nullptr, 16);
        if (managedIn.contains(frame))
            order.prepend(managedIn.value(frame));
    }
    return order;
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

bool outOfTheTaskBar(quint64 window)
{
    return run("xprop", {"-id", QString::number(window), "_NET_WM_STATE"})
        .contains("_NET_WM_STATE_SKIP_TASKBAR");
}

bool maximised(quint64 window)
{
    const QString state = run("xprop", {"-id", QString::number(window), "_NET_WM_STATE"});
    return state.contains("_NET_WM_STATE_MAXIMIZED_VERT") &&
           state.contains("_NET_WM_STATE_MAXIMIZED_HORZ");
}

QRect clientArea(quint64 window)
{
    // xwininfo's absolute place, not xdotool getwindowgeometry's: for a
    // window inside a window manager's frame, xdotool adds the window's
    // offset within the frame to its place on the screen a second time.
    const QString answer = run("xwininfo", {"-id", QString::number(window)});
    const auto field = [&](const char* name) -> std::optional<int> {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(name)))
                .match(answer);
        if (!m.hasMatch())
            return std::nullopt;
        return m.captured(1).toInt();
    };
    const std::optional<int> x = field("Absolute upper-left X");
    const std::optional<int> y = field("Absolute upper-left Y");
    const std::optional<int> width = field("Width");
    const std::optional<int> height = field("Height");
    if (!x || !y || !width || !height)
        return {};
    return {*x, *y, *width, *height};
}

namespace {

// The frame the window manager has told for the window (_NET_FRAME_EXTENTS);
// none before it has told one.
std::optional<QMargins> toldFrame(quint64 window)
{
    static const QRegularExpression extents(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"));
    const QRegularExpressionMatch m =
        extents.match(run("xprop", {"-id", QString::number(window), "_NET_FRAME_EXTENTS"}));
    if (!m.hasMatch())
        return std::nullopt;
    // left, right, top, bottom
    return QMargins(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(2).toInt(),
                    m.captured(4).toInt());
}

} // namespace

QMargins frame(quint64 window)
{
    return toldFrame(window).value_or(QMargins());
}

QSize outerSize(quint64 window)
{
    const QRect client = clientArea(window);
    const std::optional<QMargins> told = toldFrame(window);
    if (client.isEmpty() || !told)
        return {};
    return client.size().grownBy(*told);
}

QPoint titleBarPoint(quint64 window)
{
    const QRect client = clientArea(window);
    const QMargins m = frame(window);
    return {client.center().x(), client.top() - qMax(m.top(), 2) / 2};
}

QRect outerArea(quint64 window)
{
    const QRect client = clientArea(window);
    return client.isEmpty() ? QRect() : client.marginsAdded(frame(window));
}

quint64 windowAt(QPoint point)
{
    const QList<quint64> order = stackingOrder();
    for (auto id = order.crbegin(); id != order.crend(); ++id)
        if (outerArea(*id).contains(point))
            return *id;
    return 0;
}

std::optional<QPoint> uncoveredPoint(quint64 window)
{
    const QRect client = clientArea(window);
    if (client.isEmpty())
        return std::nullopt;
    QRegion covered;
    const QList<quint64> order = stackingOrder();
    for (qsizetype above = order.indexOf(window) + 1; above > 0 && above < order.size(); ++above)
        covered += outerArea(order.at(above));

    // The buttons of a title bar lie within its last two title-bar heights at
    // either end, the window menu's among them.
    const int titleHeight = frame(window).top();
    const int ends = 2 * titleHeight + 8;
    const QRect title(client.left() + ends, client.top() - titleHeight, client.width() - 2 * ends,
                      titleHeight);
    QRegion free = QRegion(title) - covered;
    if (free.isEmpty())
        free = QRegion(client) - covered;
    if (free.isEmpty())
        return std::nullopt;
    QRect widest;
    for (const QRect& rect : free)
        if (qint64(rect.width()) * rect.height() > qint64(widest.width()) * widest.height())
            widest = rect;
    return widest.center();
}

SizeHints sizeHints(quint64 window)
{
    const QString properties =
        run("xprop", {"-id", QString::number(window), "WM_NORMAL_HINTS", "_MOTIF_WM_HINTS"});
    const auto sizeAfter = [&](const char* what) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("%1 size: (\\d+) by (\\d+)").arg(what))
                .match(properties);
        return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
    };
    // flags, functions, decorations, ...: the functions count where flag 1
    // says they are given; function 1 means all but those named.
    static const QRegularExpression motif(
        QStringLiteral("_MOTIF_WM_HINTS\\(_MOTIF_WM_HINTS\\) = (0x[0-9a-f]+), (0x[0-9a-f]+)"));
    const QRegularExpressionMatch hints = motif.match(properties);
    bool maximisable = true;
    if (hints.hasMatch() && (hints.captured(1).toUInt(nullptr, 16) & 1)) {
        const uint functions = hints.captured(2).toUInt(nullptr, 16);
        const bool named = functions & 0x10;
        maximisable = (functions & 1) ? !named : named;
    }
    return {sizeAfter("minimum"), sizeAfter("maximum"), maximisable};
}

void restoreAsAUser(quint64 window)
{
    if (qgetenv("PEMO_WM") == "fluxbox") {
        run("wmctrl",
            {"-i", "-r", QString::number(window), "-b", "remove,maximized_vert,maximized_horz"});
        return;
    }
    const QPoint title = titleBarPoint(window);
    // (Without --sync: xdotool waits for a move that never comes when the
    // pointer already stands there.)
    run("xdotool", {"mousemove", QString::number(title.x()), QString::number(title.y()), "sleep",
                    "0.2", "click", "--repeat", "2", "--delay", "80", "1"});
}

void askToResize(quint64 window, QSize size)
{
    run("wmctrl", {"-i", "-r", QString::number(window), "-e",
                   QStringLiteral("0,-1,-1,%1,%2").arg(size.width()).arg(size.height())});
}

} // namespace pemo::test::WindowManager
