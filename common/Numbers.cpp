#include "common/Numbers.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <limits>

namespace pemo {

std::optional<double> readNumber(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].isSpace())
        ++begin;
    while (end > begin && text[end - 1].isSpace())
        --end;

    // Copy the core into a small ASCII buffer, checking its shape as we go.
    char buffer[64];
    qsizetype length = end - begin;
    if (length == 0 || length >= qsizetype(sizeof buffer))
        return std::nullopt;

    qsizetype i = 0;
    bool negative = false;
    const QChar first = text[begin];
    if (first == u'+' || first == u'-') {
        negative = first == u'-';
        ++i;
    }
    int out = 0;
    int digits = 0;
    bool point = false;
    for (; i < length; ++i) {
        const char16_t c = text[begin + i].unicode();
        if (c >= u'0' && c <= u'9') {
            buffer[out++] = char(c);
            ++digits;
        } else if (c == u'.' && !point) {
            buffer[out++] = '.';
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;

    double value = 0;
    const auto [ptr, ec] = std::from_chars(buffer, buffer + out, value);
    if (ec != std::errc() || ptr != buffer + out || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

QString decimalText(qint64 value)
{
    return QString::number(value);
}

QString decimalText(double value)
{
    constexpr double limit = 9007199254740992.0; // 2^53: every whole double below is exact
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < limit)
        return QString::number(qint64(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace pemo
