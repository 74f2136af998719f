#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace pemo::platform {
class Timer;
}

namespace pemo::editor {

class ProbeCanvas;

// Form7: the colour-mode check. At every tick of its timer it draws the probe
// pixel RGB(8, 0, 0) into its probe canvas, which holds its image in the
// display's colour format, and reads it back: unchanged, the dialog closes;
// otherwise it stays with its warning until the user closes it.
class ColourModeDialog final : public QWidget
{
public:
    explicit ColourModeDialog();

    // Shows Form7, created in its design state when it is not open, or brings
    // the open one to the front.
    static ColourModeDialog* showWindow();
    // The open Form7, or nullptr.
    static ColourModeDialog* current();

    // The colour value of the probe pixel RGB(8, 0, 0).
    static constexpr int ProbeValue = 8;

    QLabel* warning() const { return m_warning; }           // Label1
    QPushButton* okButton() const { return m_ok; }          // Command1
    ProbeCanvas* probeCanvas() const { return m_probe; }    // Picture1
    platform::Timer* checkTimer() const { return m_timer; } // Timer1

private:
    void colourModeCheck();

    QLabel* m_warning = nullptr;
    QPushButton* m_ok = nullptr;
    ProbeCanvas* m_probe = nullptr;
    platform::Timer* m_timer = nullptr;
};

} // namespace pemo::editor
