#pragma once

#include "common/ProgramPicture.h"

#include <QImage>
#include <vector>

namespace pemo::test {

// A 45 x 5 program picture as the editor saves it: black, line k holding
// the k-th code, the size pixel holding `size` (0: no size pixel drawn).
inline QImage programPicture(const std::vector<int>& codes, int size = 16)
{
    QImage image(45, 5, QImage::Format_RGB32);
    image.fill(Qt::black);
    int k = 1;
    for (int code : codes)
        image.setPixel(k++, 1, picture::colourOf(code));
    image.setPixel(41, 1, qRgb(size, 0, 0));
    return image;
}

} // namespace pemo::test
