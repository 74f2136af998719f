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

} // namespace pemo::platform
