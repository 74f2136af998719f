#pragma once

#include "platform/OneWindow.h"

#include <QWidget>

class QPushButton;

namespace pemo::editor {

// Form3, the new-program question. "はい" closes the editor window and opens a
// fresh one in its design state; "いいえ" only closes the dialog.
class ConfirmNewDialog final : public QWidget, public platform::OneWindow<ConfirmNewDialog>
{
    Q_OBJECT

public:
    explicit ConfirmNewDialog();

    QPushButton* yesButton() const { return m_yes; } // Command1
    QPushButton* noButton() const { return m_no; }   // Command2

private:
    void confirm();

    QPushButton* m_yes = nullptr;
    QPushButton* m_no = nullptr;
};

} // namespace pemo::editor
