#pragma once

#include <QChar>
#include <array>
#include <cstdint>
#include <span>

namespace pemo {

// The five-bit channel level n (0..31) widened to eight bits: 0, 8, 16, 24, 33, ...
constexpr int colourLevel(int n)
{
    return (n << 3) | (n >> 2);
}

enum class Kind : std::uint8_t
{
    Pause,
    WaitMinute,
    WaitTenSeconds,
    WaitSecond,
    Beep,
    EndProgram,
    HidePicture,
    ClearDisplay,
    ShowCharacter,
    ShowJumpButton,
    HideJumpButton,
    ShowPicture,
};

// One instruction of the language. `operand` is, by kind: the interval the
// next line's timer gets (the four timing codes), the 1-based index of the
// character shown, the jump button 1..40 or the picture 1..20; 0 otherwise.
struct CodeRow
{
    int place;
    int code;
    Kind kind;
    int operand;
};

inline constexpr int CodeCount = 144;

// After its action, a line whose value is greater than this arms the next line.
inline constexpr double ContinueThreshold = 35;

inline constexpr int PauseInterval = 0;
inline constexpr int MinuteInterval = 60000;
inline constexpr int TenSecondsInterval = 10000;
inline constexpr int SecondInterval = 1000;

// The characters that ShowCharacter shows, in place order (places 9 to 44).
inline constexpr char ShownCharacters[] = "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ";

namespace detail {

constexpr int gridCode(int place)
{
    if (place <= 31)
        return colourLevel(place);
    const int green = colourLevel(1 + (place - 32) / 9);
    const int red = colourLevel(1 + (place - 32) % 9);
    return red + 256 * green;
}

constexpr CodeRow rowAt(int place)
{
    int code = gridCode(place);
    if (place == 65)
        code = 8508; // red 60, green 33: off the grid
    if (place == 112)
        code = 19078; // red 134, green 74: off the grid

    switch (place) {
    case 1:
        return {place, code, Kind::Pause, PauseInterval};
    case 2:
        return {place, code, Kind::WaitMinute, MinuteInterval};
    case 3:
        return {place, code, Kind::WaitTenSeconds, TenSecondsInterval};
    case 4:
        return {place, code, Kind::WaitSecond, SecondInterval};
    case 5:
        return {place, code, Kind::Beep, 0};
    case 6:
        return {place, code, Kind::EndProgram, 0};
    case 7:
        return {place, code, Kind::HidePicture, 0};
    case 8:
        return {place, code, Kind::ClearDisplay, 0};
    default:
        break;
    }
    if (place <= 44)
        return {place, code, Kind::ShowCharacter, place - 8};
    if (place <= 84)
        return {place, code, Kind::ShowJumpButton, place - 44};
    if (place <= 124)
        return {place, code, Kind::HideJumpButton, place - 84};
    return {place, code, Kind::ShowPicture, place - 124};
}

constexpr std::array<CodeRow, CodeCount> makeTable()
{
    std::array<CodeRow, CodeCount> rows{};
    for (int place = 1; place <= CodeCount; ++place)
        rows[place - 1] = rowAt(place);
    return rows;
}

} // namespace detail

// The 144 codes in their fixed order: the line steps, the save steps and the
// instruction list all read this one table.
inline constexpr std::array<CodeRow, CodeCount> CodeTable = detail::makeTable();

namespace detail {
constexpr bool ascending()
{
    for (int i = 1; i < CodeCount; ++i)
        if (CodeTable[i - 1].code >= CodeTable[i].code)
            return false;
    return true;
}
} // namespace detail

static_assert(CodeTable.size() == 144);
static_assert(detail::ascending(), "codes ascend with their place, so they are distinct");
static_assert(CodeTable.front().code == 8 && CodeTable.back().code == 27433);
static_assert(CodeTable[31].code == 2056 && CodeTable[44].code == 4137);
static_assert(CodeTable[64].code == 8508 && CodeTable[111].code == 19078);
static_assert(CodeTable[64].kind == Kind::ShowJumpButton && CodeTable[64].operand == 21);
static_assert(CodeTable[111].kind == Kind::HideJumpButton && CodeTable[111].operand == 28);
static_assert(CodeTable.back().kind == Kind::ShowPicture && CodeTable.back().operand == 20);
static_assert(CodeTable.back().code <= 32767, "every code fits a signed 16-bit integer");

// The row whose code equals `value`, or none. Fractions and values between
// codes select nothing.
const CodeRow* findCode(double value);

// The character a ShowCharacter row shows.
inline char shownCharacter(const CodeRow& row)
{
    return ShownCharacters[row.operand - 1];
}

} // namespace pemo
