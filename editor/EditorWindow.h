#pragma once

#include <QMainWindow>

namespace pemo::editor {

// Form2: the editor window, in which the user writes a program of 40 lines,
// saves it to a program picture, opens one and runs it.
class EditorWindow final : public QMainWindow
{
    Q_OBJECT

public:
    explicit EditorWindow();
    ~EditorWindow() override;

    // Creates the editor window in its design state (its load paints the
    // canvas black) and shows it, or brings the open one to the front.
    static EditorWindow* showWindow();
    // The open editor window, or nullptr.
    static EditorWindow* current();
};

} // namespace pemo::editor
