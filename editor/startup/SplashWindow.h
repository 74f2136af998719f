#pragma once

#include "platform/OneWindow.h"

#include <QImage>
#include <QWidget>

namespace pemo::platform {
class Timer;
}

namespace pemo::editor {

// Form1: the splash window of the editor's start. It shows the logo for
// 1500 ms; then its timer opens the editor window and closes the splash.
class SplashWindow final : public QWidget, public platform::OneWindow<SplashWindow>
{
    Q_OBJECT

public:
    explicit SplashWindow();

    platform::Timer* timer() const { return m_timer; } // Timer1

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_logo;
    platform::Timer* m_timer = nullptr;
};

// The editor's start: the application icon, then the splash, which opens the
// editor window.
void startEditor();

} // namespace pemo::editor
