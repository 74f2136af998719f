#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace pemo {

// Reads a text the way every part of pemo reads a number held in a text field:
// blanks around it, one sign, leading zeros and a fraction are allowed
// (" 41", "+041", "41.0", "-8", ".5"), in any number. Anything else (an empty
// text, letters, two numbers, an exponent, a value too large to hold) is no
// number. A fraction that is not zero never reads as a whole number.
std::optional<double> readNumber(QStringView text);

// Writes a whole number as plain decimal digits: "0", "-1", "27433".
QString decimalText(qint64 value);

// Writes a counted value: whole values as plain digits, others with their
// fraction in the shortest form that reads back the same ("2.5").
QString decimalText(double value);

} // namespace pemo
