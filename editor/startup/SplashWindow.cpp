#include "editor/startup/SplashWindow.h"

#include "editor/help/Artwork.h"
#include "editor/window/EditorWindow.h"
#include "platform/FixedWindows.h"
#include "platform/Timer.h"

#include <QPainter>

namespace pemo::editor {

SplashWindow::SplashWindow() : m_logo(Artwork::logo())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    // No title bar, no border, no close box, no task-bar button.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    platform::endWithClose(this);
    platform::placeFixedWindow(this, 3660, 2190, 4410, 3045);
    // Where the logo does not reach, the window is as white as the logo.
    platform::useTitleBarTextBackground(this);

    m_timer = new platform::Timer(this, QStringLiteral("Timer1"), 1500);
    m_timer->setHandler([this] {
        EditorWindow::showWindow();
        close();
    });
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    // The logo unscaled from the top-left corner, on the window's background.
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_logo);
}

void startEditor()
{
    SplashWindow::showWindow();
}

} // namespace pemo::editor
