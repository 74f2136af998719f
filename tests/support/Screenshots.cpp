#include "tests/support/Screenshots.h"

#include "tests/support/WindowManager.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QTest>
#include <cstdio>

namespace pemo::test {

namespace {

// However busy the machine, the window manager shows a window in the end, and
// a person waits for it: on a loaded machine that can take seconds. A window
// that never shows still fails well within a test's time.
constexpr int ShowingTime = 60000;

// True once the window manager has framed the window (it has said how wide
// the frame is) and the X server has it where and as big as the program has
// it.
bool framedWhereTheProgramHasIt(const QWidget* window)
{
    const quint64 id = window->winId();
    return !WindowManager::outerSize(id).isEmpty() &&
           WindowManager::clientArea(id) ==
               QRect(window->mapToGlobal(QPoint(0, 0)), window->size());
}

} // namespace

QImage grabOnScreen(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window, ShowingTime) ||
        !QTest::qWaitFor([window] { return framedWhereTheProgramHasIt(window); }, ShowingTime))
        return {};
    // Let the window manager draw the frame and the window paint itself.
    letTheDisplaySettle();
    const QRect frame = WindowManager::outerArea(window->winId());
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
}

void letTheDisplaySettle(int ms)
{
    for (int waited = 0; waited < ms; waited += 10) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
}

QString saveScreenshot(const QImage& image, const QString& name)
{
    QString folder = qEnvironmentVariable("PEMO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        folder = QStringLiteral("screenshots");
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    // Written whole or not at all; a screenshot that could not be kept is
    // said, not passed over.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.flush() ||
        file.error() != QFileDevice::NoError || !file.commit()) {
        file.cancelWriting();
        std::fprintf(stderr, "screenshot %s not saved: %s\n", qUtf8Printable(path),
                     qUtf8Printable(file.errorString()));
    }
    return path;
}

double shareNotOf(const QImage& image, const QRect& area, QColor colour)
{
    const QRect inside = area & image.rect();
    if (inside.isEmpty())
        return 0;
    int differing = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (QColor(image.pixel(x, y)).rgb() != colour.rgb())
                ++differing;
    return double(differing) / (inside.width() * inside.height());
}

QPoint clientOffset(const QWidget* window)
{
    const QMargins frame = WindowManager::frame(window->winId());
    return {frame.left(), frame.top()};
}

int pixelsDiffering(const QImage& shot, QPoint at, const QImage& expected)
{
    // A pixel that the shot does not hold is not shown either.
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QPoint pixel = at + QPoint(x, y);
            if (!shot.valid(pixel) ||
                QColor(shot.pixel(pixel)).rgb() != QColor(expected.pixel(x, y)).rgb())
                ++differing;
        }
    return differing;
}

namespace {

void useBackground(QWidget& widget, QColor background)
{
    QPalette colours = widget.palette();
    colours.setColor(QPalette::Window, background);
    widget.setPalette(colours);
}

} // namespace

QImage labelDrawn(const QString& text, QSize box, QColor background)
{
    QLabel label(text);
    label.setWordWrap(true);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    useBackground(label, background);
    label.setAutoFillBackground(true);
    label.resize(box);
    return label.grab().toImage();
}

QImage buttonDrawn(const QString& caption, QSize size, QColor background)
{
    QPushButton button(caption);
    useBackground(button, background);
    button.resize(size);
    return button.grab().toImage();
}

} // namespace pemo::test
