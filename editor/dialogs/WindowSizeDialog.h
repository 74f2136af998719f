#pragma once

#include "platform/OneWindow.h"

#include <QWidget>

class QPushButton;

namespace pemo::editor {

// Form8, the execution window's size: each button writes its size code into
// the editor's size box, tells the user and closes the dialog once the
// message has been closed.
class WindowSizeDialog final : public QWidget, public platform::OneWindow<WindowSizeDialog>
{
    Q_OBJECT

public:
    explicit WindowSizeDialog();

    QPushButton* sizeButton(int number) const { return m_buttons[number - 1]; } // Command1..3

private:
    void choose(const QString& sizeCode, const QString& message);

    QPushButton* m_buttons[3] = {};
};

} // namespace pemo::editor
