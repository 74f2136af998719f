#include "tests/support/Screenshots.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace pemo::test {

QImage grabOnScreen(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window))
        return {};
    // Let the window manager draw the frame and the window paint itself.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
    const QRect frame = window->frameGeometry();
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
}

QString saveScreenshot(const QImage& image, const QString& name)
{
    QString folder = qEnvironmentVariable("PEMO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        folder = QStringLiteral("screenshots");
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    image.save(path, "PNG");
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

} // namespace pemo::test
