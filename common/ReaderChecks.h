#pragma once

#include "common/FileError.h"

#include <QByteArray>

namespace pemo::picture {

// Checks a picture file of a format that Qt's own readers decode, before they
// do, where a reader would otherwise give pixels that no byte of the file set:
//
// - an icon or a cursor (ICO, CUR): every image of its directory must lie
//   inside the file. The first image, the one read, when it is a bitmap, must
//   have a header, a colour table and pixel rows (colour and mask) that the
//   file holds, a bit depth Qt decodes, and a colour count that depth can
//   hold: Qt takes a count from 0x80000000 on as negative and then decodes a
//   4-bit icon as a 32-bit one, a quarter of each row. An image in PNG is
//   read by Qt's PNG reader and needs no more;
// - a GIF whose first image fills only part of the screen and brings a
//   colour table of its own: Qt paints the rest of the screen from that
//   table before it has read it, so such a file is not read.
//
// A damaged icon is told as damaged, the GIF as no picture Qt reads. Any
// other file passes unchecked.
FileError checkForQtReader(const QByteArray& bytes);

} // namespace pemo::picture
