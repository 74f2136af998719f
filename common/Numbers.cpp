#include "common/Numbers.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace pemo {

namespace {

bool allDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

constexpr double FirstWithoutFractions = 4503599627370496.0; // 2^52: no double above has a fraction

} // namespace

std::optional<double> readNumber(QStringView text)
{
    text = text.trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.sliced(1);
    }
    const qsizetype point = text.indexOf(u'.');
    QStringView whole = point < 0 ? text : text.first(point);
    QStringView fraction = point < 0 ? QStringView() : text.sliced(point + 1);
    if ((whole.isEmpty() && fraction.isEmpty()) || !allDigits(whole) || !allDigits(fraction))
        return std::nullopt;

    // Leading zeros of the whole part and trailing zeros of the fraction never
    // change the value: only the digits between them are converted, however
    // long the text.
    while (!whole.isEmpty() && whole.front() == u'0')
        whole = whole.sliced(1);
    while (!fraction.isEmpty() && fraction.back() == u'0')
        fraction.chop(1);
    std::string digits;
    digits.reserve(size_t(whole.size() + fraction.size()) + 2);
    for (QChar c : whole)
        digits += char(c.unicode());
    if (whole.isEmpty())
        digits += '0';
    if (!fraction.isEmpty()) {
        digits += '.';
        for (QChar c : fraction)
            digits += char(c.unicode());
    }

    double value = 0;
    const char* const last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, value);
    if (error == std::errc::result_out_of_range && whole.isEmpty())
        value = 0; // a fraction below the smallest double
    else if (error != std::errc() || end != last)
        return std::nullopt; // too large to hold

    // A fraction that is not zero never reads as a whole number: where the
    // nearest double is whole, its neighbour on the side of the text's value
    // stands for it.
    if (!fraction.isEmpty() && value == std::floor(value) && value < FirstWithoutFractions) {
        unsigned long long wholeValue = 0;
        std::from_chars(digits.data(), digits.data() + std::max<qsizetype>(whole.size(), 1),
                        wholeValue);
        const bool roundedUp = double(wholeValue) < value;
        value = std::nextafter(value, roundedUp ? 0.0 : FirstWithoutFractions);
    }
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
