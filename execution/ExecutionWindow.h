#pragma once

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QWidget>
#include <array>

namespace pemo::platform {
class Timer;
}

namespace pemo::execution {

class PictureDisplay;

// The two programs build the same window; the runner's differs in its design
// (caption, colours, size, three controls more) and in that its end
// instruction ends the whole process.
enum class Variant
{
    Editor,
    Runner,
};

// Form5: the window in which a program runs. Everything a run needs lives in
// its controls: the 40 lines, the picture paths, the size field, the display
// label, the picture display, the 40 jump buttons and the 40 line timers.
// Closing the window ends the run.
class ExecutionWindow final : public QWidget
{
    Q_OBJECT

public:
    // `icon` is the window's own icon; the runner's window has none.
    explicit ExecutionWindow(Variant variant = Variant::Editor, const QIcon& icon = {});
    ~ExecutionWindow() override;

    Variant variant() const { return m_variant; }

    QLineEdit* lineBox(int line) const { return m_lines.at(line - 1); } // Text1..Text40
    QLineEdit* picturePathBox(int picture) const { return m_paths.at(picture - 1); } // Text41..60
    QLineEdit* sizeField() const { return m_sizeField; }                             // Text61
    QLabel* displayLabel() const { return m_displayLabel; }                          // Label41
    PictureDisplay* pictureDisplay() const { return m_pictureDisplay; }              // Picture1
    QPushButton* jumpButton(int line) const { return m_jumpButtons.at(line - 1); }   // Command1..40
    platform::Timer* lineTimer(int line) const { return m_lineTimers.at(line - 1); } // Timer1..40

    // The runner's three controls more; nullptr in the editor's window.
    platform::Timer* startTimer() const { return m_startTimer; } // Timer41
    QLineEdit* loadPathBox() const { return m_loadPathBox; }     // Text62
    QLineEdit* startPathBox() const { return m_startPathBox; }   // Text63

    // True the first time in this run that a picture at `systemPath` could not
    // be shown, so the user is told once per run and path.
    bool firstPictureProblem(const QString& systemPath);

    // Gives the window an outer size (frame and caption included), in twips:
    // the height first, then the width. A maximised window stays maximised.
    // The frame is often not known yet when a run starts, and the window
    // manager may change it later: the outer size is set again whenever the
    // frame changes, for as long as the window keeps its fixed size.
    void setOuterSize(int widthTwips, int heightTwips);

    // Maximises the window. Only a maximised window is free in size: when it
    // leaves that state, by code or through the window manager once it has
    // been maximised on the screen, it takes the fixed size it had before
    // again.
    void maximise();

    // The number of the line after `line`: line 1 follows line 40.
    static int nextLine(int line) { return line == 40 ? 1 : line + 1; }

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void applyOuterSize();
    void takeFixedSizeAgain();
    void offerMaximise(bool offered);
    void buildControls();
    void buildLineStore();
    void buildJumpButtons();
    void buildTimers();
    void buildRunnerControls();
    void setTabOrder();

    Variant m_variant;
    std::array<QLineEdit*, 40> m_lines{};
    std::array<QLineEdit*, 20> m_paths{};
    std::array<QPushButton*, 40> m_jumpButtons{};
    std::array<platform::Timer*, 40> m_lineTimers{};
    QLineEdit* m_sizeField = nullptr;
    QLabel* m_displayLabel = nullptr;
    PictureDisplay* m_pictureDisplay = nullptr;
    platform::Timer* m_startTimer = nullptr;
    QLineEdit* m_loadPathBox = nullptr;
    QLineEdit* m_startPathBox = nullptr;
    QSet<QString> m_toldPictures;
    QSize m_outerSize;                // in pixels; empty until the size prologue sets one
    QMargins m_appliedFrame;          // the frame the outer size was last worked out with
    QSize m_normalSize;               // the fixed client size while the window is maximised
    bool m_maximisedOnScreen = false; // the window system has shown it maximised
};

} // namespace pemo::execution
