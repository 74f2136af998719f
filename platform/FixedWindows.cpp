#include "platform/FixedWindows.h"

#include "platform/Timer.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QEvent>

namespace pemo::platform {

namespace {

constexpr const char* ClosedProperty = "pemoClosed";

class CloseEndsWindow final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            watched->setProperty(ClosedProperty, true);
            for (Timer* timer : watched->findChildren<Timer*>())
                timer->setInterval(0);
        }
        return false;
    }
};

} // namespace

QColor titleBarTextColour()
{
    return QColor(255, 255, 255);
}

void useTitleBarTextBackground(QWidget* widget)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Window, titleBarTextColour());
    widget->setPalette(colours);
    widget->setAutoFillBackground(true);
}

QString controlName(const char* kind, int number)
{
    return QLatin1String(kind) + QString::number(number);
}

void placeFixedWindow(QWidget* window, int left, int top, int width, int height)
{
    const QRect client = pxRect(left, top, width, height);
    window->setFixedSize(client.size());
    window->setGeometry(client);
}

void makeFixedWindow(QWidget* window)
{
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
}

void makeFixedToolWindow(QWidget* window)
{
    window->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    // The toolkit leaves tool windows out of the windows that keep the
    // program running; these count like any other.
    window->setAttribute(Qt::WA_QuitOnClose);
}

void endWithClose(QWidget* window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->installEventFilter(new CloseEndsWindow(window));
}

bool isClosed(const QWidget* window)
{
    return window->property(ClosedProperty).toBool();
}

void showInFront(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace pemo::platform
