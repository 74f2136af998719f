#include "common/Numbers.h"

#include <gtest/gtest.h>

using pemo::decimalText;
using pemo::readNumber;

TEST(Numbers, ReadsNumbersWrittenInTheAllowedForms)
{
    const struct
    {
        const char16_t* text;
        double value;
    } cases[] = {
        {u"41", 41},  {u" 41", 41},  {u"41 ", 41},         {u"041", 41}, {u"41.0", 41},
        {u"+41", 41}, {u"-41", -41}, {u"41.5", 41.5},      {u"0", 0},    {u"\t8\t", 8},
        {u".5", 0.5}, {u"8.", 8},    {u"00027433", 27433},
    };
    for (const auto& c : cases) {
        const auto value = readNumber(QString::fromUtf16(c.text));
        ASSERT_TRUE(value.has_value()) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(*value, c.value) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(Numbers, RefusesTextsThatAreNoNumber)
{
    for (const char16_t* text : {u"", u"   ", u"abc", u"4 1", u"41a", u"1e3", u"0x10", u"+", u"-",
                                 u".", u"--4", u"4.1.2", u"４１", u"1,5"})
        EXPECT_FALSE(readNumber(QString::fromUtf16(text)).has_value())
            << QString::fromUtf16(text).toStdString();
    EXPECT_FALSE(readNumber(QString(400, u'9')).has_value()) << "too large to hold";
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
