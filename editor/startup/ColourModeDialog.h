#pragma once

#include "platform/OneWindow.h"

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
class ColourModeDialog final : public QWidget, public platform::OneWindow<ColourModeDialog>
{
    Q_OBJECT

public:
    explicit ColourModeDialog();

    // Label1's warning.
    static QString warningText();

    // Qt 6 paints no window on a palette display (fewer than 15 bits a
    // pixel), where the editor window would crash at its first paint and
    // Form7 could not be seen. On such a display this says so before any
    // window shows, on stderr: Form7's warning and a line naming the depth;
    // it then returns false. On every other display it returns true.
    static bool displayCanShowTheEditor();
    // The editor's exit status after it has refused such a display.
    static constexpr int UnpaintedDisplay = 1;
    // The lowest depth on which Qt 6 paints windows.
    static constexpr int LowestPaintedDepth = 15;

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
