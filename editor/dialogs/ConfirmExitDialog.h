#pragma once

#include "platform/OneWindow.h"

#include <QWidget>

class QPushButton;

namespace pemo::editor {

// Form4, the exit question. "はい" ends the whole program at once, every window
// with it; "いいえ" only closes the dialog.
class ConfirmExitDialog final : public QWidget, public platform::OneWindow<ConfirmExitDialog>
{
    Q_OBJECT

public:
    explicit ConfirmExitDialog();

    QPushButton* yesButton() const { return m_yes; } // Command1
    QPushButton* noButton() const { return m_no; }   // Command2

private:
    QPushButton* m_yes = nullptr;
    QPushButton* m_no = nullptr;
};

} // namespace pemo::editor
