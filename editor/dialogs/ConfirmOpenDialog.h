#pragma once

#include "platform/OneWindow.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace pemo::editor {

// Form9, the open question. It beeps when it is created; "はい" makes the
// ProgramOpener read the slot named in its hidden slot field; "いいえ" only
// closes it.
class ConfirmOpenDialog final : public QWidget, private platform::OneWindow<ConfirmOpenDialog>
{
    Q_OBJECT

public:
    explicit ConfirmOpenDialog();

    // OpenCommand: writes the slot number into Text1 (creating the dialog,
    // with its beep, when none is open) and shows the dialog.
    static ConfirmOpenDialog* showForSlot(const QString& slotNumber);
    using OneWindow::current;

    QPushButton* yesButton() const { return m_yes; } // Command2
    QPushButton* noButton() const { return m_no; }   // Command1
    QLineEdit* slotField() const { return m_slot; }  // Text1

private:
    void confirm();

    QPushButton* m_yes = nullptr;
    QPushButton* m_no = nullptr;
    QLineEdit* m_slot = nullptr;
};

} // namespace pemo::editor
