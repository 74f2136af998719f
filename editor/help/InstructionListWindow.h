#pragma once

#include "editor/help/InstructionList.h"
#include "editor/help/ListLabel.h"
#include "platform/OneWindow.h"

#include <QWidget>
#include <array>

namespace pemo::editor {

// Form11: the list of every instruction code, in three labels side by side.
// It has no handlers; the user closes it with its close box.
class InstructionListWindow final : public QWidget,
                                    public platform::OneWindow<InstructionListWindow>
{
    Q_OBJECT

public:
    explicit InstructionListWindow();

    // Label1..Label3.
    ListLabel* label(int number) const { return m_labels.at(number - 1); }

private:
    std::array<ListLabel*, InstructionList::LabelCount> m_labels{};
};

} // namespace pemo::editor
