#pragma once

#include "common/FileError.h"

#include <QImage>
#include <QString>
#include <array>

namespace pemo::picture {

// A saved program is a small bitmap: pixel (k, 1) holds line k's code as the
// colour R + 256·G, pixel (41, 1) holds the size code as RGB(code, 0, 0).
inline constexpr int LineCount = 40;
inline constexpr int DataRow = 1;
inline constexpr int SizePixelX = 41;

// The colour value R + 256·G + 65536·B of pixel (x, y); -1 for a point outside.
qint64 colourValue(const QImage& image, int x, int y);

// The colour whose value is `code` (blue 0).
constexpr QRgb colourOf(int code)
{
    return qRgb(code % 256, code / 256, 0);
}

struct DecodedProgram
{
    std::array<QString, LineCount> lines; // lines[k - 1] is line k
    QString sizeCode;
};

// The decimal texts of pixels (1, 1) .. (40, 1) and (41, 1).
DecodedProgram decode(const QImage& image);

struct LoadResult
{
    QImage image;
    FileError error;

    bool ok() const { return error.ok(); }
};

// Reads the picture at a real file path, the format decided from the content
// (program files have no extension). Only a regular file is read (links are
// followed), and only up to MaxPictureFileBytes; opening never waits, so a
// FIFO or a device is refused at once. A bitmap whose headers promise pixel
// data that the file does not hold is refused, not decoded into garbage.
LoadResult loadPicture(const QString& filePath);

// Writes `image` as a 24-bit bitmap at `filePath` through a temporary file
// that replaces the earlier one only once every byte of it has been written;
// on any failure the earlier file stays as it was.
FileError savePicture(const QImage& image, const QString& filePath);

// The bytes of the file savePicture writes for a picture of `size`: a 24-bit
// bitmap, its two headers and rows padded to four bytes.
qint64 savedFileBytes(QSize size);

} // namespace pemo::picture
