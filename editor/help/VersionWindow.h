#pragma once

#include "platform/OneWindow.h"

#include <QWidget>

class QLabel;

namespace pemo::editor {

// Form6: the version window, the logo over the product's name and version.
// It has no handlers; the user closes it with its close box.
class VersionWindow final : public QWidget, public platform::OneWindow<VersionWindow>
{
    Q_OBJECT

public:
    explicit VersionWindow();

    QLabel* picture() const { return m_picture; }  // Picture1
    QLabel* nameLabel() const { return m_name; }   // Label1
    QLabel* buildLabel() const { return m_build; } // Label2

private:
    QLabel* m_picture = nullptr;
    QLabel* m_name = nullptr;
    QLabel* m_build = nullptr;
};

} // namespace pemo::editor
