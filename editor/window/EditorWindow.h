#pragma once

#include "editor/file/FileRequests.h"
#include "platform/OneWindow.h"

#include <QMainWindow>
#include <array>

class QAbstractButton;
class QLabel;
class QLineEdit;

namespace pemo::platform {
class Timer;
}

namespace pemo::editor {

class ProgramCanvas;

// Form2: the editor window. The user types a program of 40 lines into its
// fields and gives its commands from the toolbar and the menus. The editor's
// state lives in controls the user never reaches: the column counter, the
// program path, the size code and the program canvas, with the timers of the
// save chain, the start-up check, the SaveFinisher and the ProgramOpener.
class EditorWindow final : public QMainWindow, public platform::OneWindow<EditorWindow>
{
    Q_OBJECT

public:
    explicit EditorWindow();
    ~EditorWindow() override;

    QLineEdit* lineField(int line) const { return m_lines.at(line - 1); } // Text1..Text40
    QLabel* lineLabel(int line) const { return m_labels.at(line - 1); }   // Label1..Label40
    QLineEdit* columnCounter() const { return m_columnCounter; }          // Text41
    QLineEdit* programPath() const { return m_programPath; }              // Text42
    QLineEdit* sizeCode() const { return m_sizeCode; }                    // Text43
    ProgramCanvas* canvas() const { return m_canvas; }                    // Picture1

    platform::Timer* saveTimer(int line) const { return m_saveTimers.at(line - 1); } // Timer1..40
    platform::Timer* startTimer() const { return m_startTimer; }                     // Timer41
    platform::Timer* finisherTimer() const { return m_finisherTimer; }               // Timer42
    platform::Timer* openerTimer() const { return m_openerTimer; }                   // Timer43

    // Command1..Command8, by number.
    QAbstractButton* commandButton(int number) const { return m_buttons.at(number - 1); }

    FileRequests& fileRequests() { return m_requests; }

private:
    void buildLines(QWidget* client);
    void buildStateControls(QWidget* client);
    void buildTimers();
    void placeWindow();
    void orderTabs();
    void load();

    std::array<QLineEdit*, 40> m_lines{};
    std::array<QLabel*, 40> m_labels{};
    std::array<platform::Timer*, 40> m_saveTimers{};
    std::array<QAbstractButton*, 8> m_buttons{};
    QLineEdit* m_columnCounter = nullptr;
    QLineEdit* m_programPath = nullptr;
    QLineEdit* m_sizeCode = nullptr;
    ProgramCanvas* m_canvas = nullptr;
    platform::Timer* m_startTimer = nullptr;
    platform::Timer* m_finisherTimer = nullptr;
    platform::Timer* m_openerTimer = nullptr;
    FileRequests m_requests{*this};
};

} // namespace pemo::editor
