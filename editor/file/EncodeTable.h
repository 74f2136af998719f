#pragma once

#include "common/CodeTable.h"
#include "common/ProgramPicture.h"

#include <QColor>
#include <array>
#include <cstdint>

namespace pemo::editor {

// One entry of the table the save steps draw with: a code and the colour
// drawn for it, whose value R + 256·G (blue 0) is the code itself.
struct EncodeEntry
{
    std::int16_t value;

    constexpr QRgb colour() const { return picture::colourOf(value); }
};

namespace detail {
constexpr std::array<EncodeEntry, CodeCount> makeEncodeTable()
{
    std::array<EncodeEntry, CodeCount> entries{};
    for (int i = 0; i < CodeCount; ++i)
        entries[i] = {std::int16_t(CodeTable[i].code)};
    return entries;
}
} // namespace detail

// The 144 entries, in the order of the code table, from which they are taken.
inline constexpr std::array<EncodeEntry, CodeCount> EncodeTable = detail::makeEncodeTable();

static_assert(EncodeTable.size() == 144);
static_assert(EncodeTable[0].value == 8 && EncodeTable[0].colour() == qRgb(8, 0, 0));
static_assert(EncodeTable[64].value == 8508 && EncodeTable[64].colour() == qRgb(60, 33, 0));
static_assert(EncodeTable[111].value == 19078 && EncodeTable[111].colour() == qRgb(134, 74, 0));
static_assert(EncodeTable[143].value == 27433 && EncodeTable[143].colour() == qRgb(41, 107, 0));

} // namespace pemo::editor
