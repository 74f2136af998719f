#pragma once

#include <QString>

namespace pemo::editor {

// The editor's two fixed program files, without extension.
namespace ProgramSlot {

inline QString path(int slot)
{
    return slot == 2 ? QStringLiteral("c:\\pemoデータ2") : QStringLiteral("c:\\pemoデータ");
}

} // namespace ProgramSlot

} // namespace pemo::editor
