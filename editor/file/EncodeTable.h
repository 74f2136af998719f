#pragma once

#include "common/CodeTable.h"

#include <QColor>
#include <array>
#include <cstdint>

namespace pemo::editor {

// One entry of the table the save steps draw with: a code and the colour
// drawn for it, whose value R + 256·G (blue 0) is the code itself.
struct EncodeEntry
{
    std::int16_t value;
    std::uint8_t red;
    std::uint8_t green;

    QRgb colour() const { return qRgb(red, green, 0); }
};

namespace detail {
constexpr std::array<EncodeEntry, CodeCount> makeEncodeTable()
{
    std::array<EncodeEntry, CodeCount> entries{};
    for (int i = 0; i < CodeCount; ++i) {
        const int code = CodeTable[i].code;
        entries[i] = {std::int16_t(code), std::uint8_t(code % 256), std::uint8_t(code / 256)};
    }
    return entries;
}
} // namespace detail

// The 144 entries, in the order of the code table, from which they are taken.
inline constexpr std::array<EncodeEntry, CodeCount> EncodeTable = detail::makeEncodeTable();

static_assert(EncodeTable.size() == 144);
static_assert(EncodeTable[0].value == 8 && EncodeTable[0].red == 8 && EncodeTable[0].green == 0);
static_assert(EncodeTable[64].value == 8508 && EncodeTable[64].red == 60);
static_assert(EncodeTable[111].value == 19078 && EncodeTable[111].red == 134);
static_assert(EncodeTable[143].value == 27433 && EncodeTable[143].red == 41 &&
              EncodeTable[143].green == 107);

} // namespace pemo::editor
