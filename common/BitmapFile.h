#pragma once

#include "common/FileError.h"

#include <QByteArray>
#include <QImage>

namespace pemo::picture {

// Decodes the bytes of a picture file, the format decided from the content,
// into `image`; on a failure `image` is left null.
//
// A Windows bitmap is never decoded from bytes it does not hold: Qt's reader
// would return a picture whose missing pixels are whatever the memory held.
// Its headers are read as Qt reads them and checked against the file, so
// pixel data that is cut short, lies past the end or is pointed at wrongly is
// refused as damaged, as is a header size that Qt would read in another
// layout than the one it names. Run-length coded bitmaps (RLE8, RLE4) are
// decoded here; a stream cut before its last pixel is damaged. Icons,
// cursors and GIFs are checked before Qt reads them (ReaderChecks.h).
FileError decodePicture(QByteArray bytes, QImage& image);

} // namespace pemo::picture
