#pragma once

#include <QString>

namespace pemo::editor {

// The text of the instruction list: one entry for each row of the code
// table, in its order, spread over the three labels of Form11.
namespace InstructionList {

inline constexpr int LabelCount = 3;

// The caption of label 1, 2 or 3: its lines joined by CR LF, with none
// after the last. The first label opens with the heading; each entry is its
// indent, the code in decimal, "---" and what the code does.
QString caption(int label);

} // namespace InstructionList

} // namespace pemo::editor
