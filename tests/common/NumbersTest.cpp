#include "common/Numbers.h"

#include <cmath>
#include <gtest/gtest.h>

using pemo::decimalText;
using pemo::readNumber;

namespace {

QString zeros(int count)
{
    return QString(count, u'0');
}

} // namespace

TEST(Numbers, ReadsNumbersWrittenInTheAllowedForms)
{
    const QString blanks(100, u' ');
    const struct
    {
        QString text;
        double value;
    } cases[] = {
        {"41", 41},
        {" 41", 41},
        {"41 ", 41},
        {"041", 41},
        {"41.0", 41},
        {"+41", 41},
        {"-41", -41},
        {"41.5", 41.5},
        {"0", 0},
        {"\t8\t", 8},
        {".5", 0.5},
        {"8.", 8},
        {"00027433", 27433},
        // Blanks, leading zeros and a zero fraction of any length.
        {zeros(70) + "74", 74},
        {"74." + zeros(70), 74},
        {blanks + "74" + blanks, 74},
        {"-" + zeros(200) + "8." + zeros(200), -8},
        {zeros(100) + "." + zeros(100), 0},
        {"+" + zeros(64) + "27433" + "." + zeros(64), 27433},
        {"0." + QString(1000, u'5'), 5.0 / 9},
        {zeros(63) + "2.5", 2.5},
    };
    for (const auto& c : cases) {
        const auto value = readNumber(c.text);
        ASSERT_TRUE(value.has_value()) << c.text.toStdString();
        EXPECT_EQ(*value, c.value) << c.text.toStdString();
    }
}

TEST(Numbers, ANonZeroFractionNeverReadsAsAWholeNumber)
{
    const struct
    {
        QString text;
        double below; // the value lies strictly between below and below + 1
    } cases[] = {
        {"74." + zeros(70) + "1", 74}, {"74." + QString(40, u'9'), 74},
        {"35.000000000000000001", 35}, {"-8." + zeros(30) + "1", -9},
        {"0." + zeros(400) + "1", 0},  {"-0." + zeros(400) + "1", -1},
    };
    for (const auto& c : cases) {
        const auto value = readNumber(c.text);
        ASSERT_TRUE(value.has_value()) << c.text.toStdString();
        EXPECT_GT(*value, c.below) << c.text.toStdString();
        EXPECT_LT(*value, c.below + 1) << c.text.toStdString();
        EXPECT_NE(*value, std::floor(*value)) << c.text.toStdString();
    }
}

TEST(Numbers, RefusesTextsThatAreNoNumber)
{
    for (const char16_t* text : {u"", u"   ", u"abc", u"4 1", u"41a", u"1e3", u"0x10", u"+", u"-",
                                 u".", u"--4", u"4.1.2", u"４１", u"1,5", u"+-4", u"4-", u"4.-1"})
        EXPECT_FALSE(readNumber(QString::fromUtf16(text)).has_value())
            << QString::fromUtf16(text).toStdString();
    for (const QString& text : {QString(400, u'9'), QString(400, u'9') + ".5", "-1" + zeros(400),
                                zeros(100) + "1" + zeros(400)})
        EXPECT_FALSE(readNumber(text).has_value()) << "too large to hold";
    EXPECT_FALSE(readNumber(zeros(100) + "a").has_value());
    EXPECT_FALSE(readNumber(zeros(100) + "." + zeros(100) + ".").has_value());
}

TEST(Numbers, WritesPlainDecimalText)
{
    EXPECT_EQ(decimalText(qint64(0)), "0");
    EXPECT_EQ(decimalText(qint64(-1)), "-1");
    EXPECT_EQ(decimalText(qint64(27433)), "27433");
    EXPECT_EQ(decimalText(qint64(16777215)), "16777215");
    EXPECT_EQ(decimalText(10.0), "10");
    EXPECT_EQ(decimalText(41.0), "41");
    EXPECT_EQ(decimalText(2.5), "2.5");
}
