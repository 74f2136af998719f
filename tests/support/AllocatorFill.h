#pragma once

#include "common/BitmapFile.h"

#include <QByteArray>
#include <QImage>
#include <QScopeGuard>
#include <cstring>
#include <functional>
#include <malloc.h>

namespace pemo::test {

// What decoding a picture file gave: the refusal, or the picture.
struct DecodeOutcome
{
    picture::FileFault fault = picture::FileFault::None;
    QString detail;
    QImage image;
};

// Runs `decode` while the allocator fills every block it hands out from
// `fill` (glibc's M_PERTURB: a block comes filled with bytes of `fill` ^ 0xff;
// its per-thread cache, which hands blocks out unfilled, must be off:
// GLIBC_TUNABLES=glibc.malloc.tcache_count=0, as CTest sets it). A pixel
// that no byte of the file set then shows the fill.
inline DecodeOutcome underFill(int fill, const std::function<DecodeOutcome()>& decode)
{
    mallopt(M_PERTURB, fill);
    const auto reset = qScopeGuard([] { mallopt(M_PERTURB, 0); });
    return decode();
}

// Two fills under which a pixel from memory differs: blocks of 0x00 bytes
// and of 0x80 bytes. Every byte differs in a bit, and as colour-table
// indices one is in any table and the other past one of up to 128 colours.
inline constexpr int ZeroFill = 0xff;
inline constexpr int HighBitFill = 0x7f;

// The loader's decoding of `bytes` under `fill`.
inline DecodeOutcome decodeUnderFill(const QByteArray& bytes, int fill)
{
    return underFill(fill, [&bytes] {
        DecodeOutcome outcome;
        const picture::FileError error = picture::decodePicture(bytes, outcome.image);
        outcome.fault = error.fault;
        outcome.detail = error.detail;
        return outcome;
    });
}

// The same picture bit for bit: format, size, colour table and each pixel's
// bits (an index past the colour table counts too); the padding after a
// row's last pixel is no pixel and is not compared.
inline bool samePicture(const QImage& a, const QImage& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    if (a.format() != b.format() || a.size() != b.size() || a.colorTable() != b.colorTable())
        return false;
    if (a.depth() < 8) {
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixelIndex(x, y) != b.pixelIndex(x, y))
                    return false;
        return true;
    }
    const size_t rowBytes = size_t(a.width()) * size_t(a.depth()) / 8;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), rowBytes) != 0)
            return false;
    return true;
}

inline bool sameOutcome(const DecodeOutcome& a, const DecodeOutcome& b)
{
    return a.fault == b.fault && samePicture(a.image, b.image);
}

} // namespace pemo::test
