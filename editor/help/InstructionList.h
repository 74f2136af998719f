#pragma once

#include "common/CodeTable.h"

#include <QString>
#include <QStringList>

namespace pemo::editor {

// The text of the instruction list: one entry for each row of the code
// table, in its order, spread over the three labels of Form11.
namespace InstructionList {

inline constexpr int LabelCount = 3;

// The heading that opens the first label.
QString heading();

// The description of what a row does, as the list words it.
QString description(const CodeRow& row);

// The indent before the code of the entry in `place` (1 to 144).
QString indent(int place);

// A row's whole entry: indent, code in decimal, "---", description.
QString entry(const CodeRow& row);

// The first and last place whose entries label 1, 2 or 3 holds.
int firstPlace(int label);
int lastPlace(int label);

// The lines of label 1, 2 or 3, and its caption: those lines joined by
// CR LF, with none after the last.
QStringList lines(int label);
QString caption(int label);

} // namespace InstructionList

} // namespace pemo::editor
