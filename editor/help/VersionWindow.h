#pragma once

#include "platform/OneWindow.h"

#include <QWidget>

namespace pemo::editor {

// Form6: the version window, the logo over the product's name and version.
// It has no handlers; the user closes it with its close box.
class VersionWindow final : public QWidget, public platform::OneWindow<VersionWindow>
{
    Q_OBJECT

public:
    explicit VersionWindow();
};

} // namespace pemo::editor
