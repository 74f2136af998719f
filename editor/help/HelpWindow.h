#pragma once

#include "platform/OneWindow.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace pemo::editor {

// Form10: the help window. Under the logo, one button opens the instruction
// list and two show short messages; no button closes the window.
class HelpWindow final : public QWidget, public platform::OneWindow<HelpWindow>
{
    Q_OBJECT

public:
    explicit HelpWindow();

    QLabel* logo() const { return m_logo; }              // Image1
    QPushButton* listButton() const { return m_list; }   // Command1
    QPushButton* whatButton() const { return m_what; }   // Command3
    QPushButton* aboutButton() const { return m_about; } // Command4

private:
    QLabel* m_logo = nullptr;
    QPushButton* m_list = nullptr;
    QPushButton* m_what = nullptr;
    QPushButton* m_about = nullptr;
};

} // namespace pemo::editor
