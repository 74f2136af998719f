#pragma once

#include <optional>

namespace pemo {

// The size of the execution window, held as text in the editor, in the
// execution window and as the red of the program picture's size pixel.
enum class SizeCode : int
{
    Small = 8,      // 7500 x 4500 twips, outer width x height
    Default = 16,   // 8500 x 6500 twips
    Maximised = 24, // the window is maximised
};

struct OuterSizeTwips
{
    int width;
    int height;
};

inline std::optional<SizeCode> sizeCodeFor(double value)
{
    if (value == 8)
        return SizeCode::Small;
    if (value == 16)
        return SizeCode::Default;
    if (value == 24)
        return SizeCode::Maximised;
    return std::nullopt;
}

inline OuterSizeTwips outerSizeOf(SizeCode code)
{
    return code == SizeCode::Small ? OuterSizeTwips{7500, 4500} : OuterSizeTwips{8500, 6500};
}

} // namespace pemo
