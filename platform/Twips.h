#pragma once

#include <QRect>

namespace pemo::platform {

// Window places and sizes are given in twips; the screen has 15 to the pixel.
inline constexpr int TwipsPerPixel = 15;

constexpr int px(int twips)
{
    return twips / TwipsPerPixel;
}

constexpr QRect pxRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

// A place and size in twips, as a window's design gives them.
struct TwipsRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

constexpr QRect pxRect(const TwipsRect& twips)
{
    return pxRect(twips.left, twips.top, twips.width, twips.height);
}

} // namespace pemo::platform
