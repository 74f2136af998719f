#pragma once

#include "common/FileError.h"

#include <QByteArray>
#include <QtEndian>

// Reading a picture file's headers, for the checks made before a reader
// decodes it. The caller has made sure the bytes read lie inside `data`.
namespace pemo::picture::fileBytes {

inline quint32 u32(const QByteArray& data, quint64 offset)
{
    return qFromLittleEndian<quint32>(data.constData() + offset);
}

inline quint16 u16(const QByteArray& data, quint64 offset)
{
    return qFromLittleEndian<quint16>(data.constData() + offset);
}

inline uchar u8(const QByteArray& data, quint64 offset)
{
    return uchar(data[qsizetype(offset)]);
}

// A damaged file, and what of it is wrong.
inline FileError damaged(const char16_t* what)
{
    return {FileFault::Damaged, QString::fromUtf16(what)};
}

} // namespace pemo::picture::fileBytes
