#include "editor/startup/LastWindowQuits.h"

#include "platform/Windows.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace pemo::editor {

LastWindowQuits::LastWindowQuits(QObject* parent) : QObject(parent) {}

bool LastWindowQuits::anyWindowOpen()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop)
            continue;
        if (window->isVisible() && !platform::isClosed(window))
            return true;
    }
    return false;
}

bool LastWindowQuits::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow() && !m_checkPending) {
        // Looked at once the closing has run its course: a window shown in
        // the same handler (the fresh editor after a new program) counts.
        m_checkPending = true;
        QTimer::singleShot(0, this, [this] {
            m_checkPending = false;
            if (!anyWindowOpen())
                QCoreApplication::quit();
        });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace pemo::editor
