#include "common/CodeTable.h"

#include <gtest/gtest.h>
#include <vector>

using namespace pemo;

namespace {

std::vector<int> codesOf(Kind kind)
{
    std::vector<int> codes;
    for (const CodeRow& row : CodeTable)
        if (row.kind == kind)
            codes.push_back(row.code);
    return codes;
}

// The four codes that set the next line's interval instead of going on.
bool isTimingCode(Kind kind)
{
    return kind == Kind::Pause || kind == Kind::WaitMinute || kind == Kind::WaitTenSeconds ||
           kind == Kind::WaitSecond;
}

} // namespace

TEST(CodeTable, ColourLevelsWidenFiveBitsToEight)
{
    EXPECT_EQ(colourLevel(0), 0);
    EXPECT_EQ(colourLevel(1), 8);
    EXPECT_EQ(colourLevel(4), 33);
    EXPECT_EQ(colourLevel(8), 66);
    EXPECT_EQ(colourLevel(30), 247);
    EXPECT_EQ(colourLevel(31), 255);
}

TEST(CodeTable, HoldsEveryListedCodeInPlaceOrder)
{
    EXPECT_EQ(codesOf(Kind::Pause), std::vector<int>{8});
    EXPECT_EQ(codesOf(Kind::WaitMinute), std::vector<int>{16});
    EXPECT_EQ(codesOf(Kind::WaitTenSeconds), std::vector<int>{24});
    EXPECT_EQ(codesOf(Kind::WaitSecond), std::vector<int>{33});
    EXPECT_EQ(codesOf(Kind::Beep), std::vector<int>{41});
    EXPECT_EQ(codesOf(Kind::EndProgram), std::vector<int>{49});
    EXPECT_EQ(codesOf(Kind::HidePicture), std::vector<int>{57});
    EXPECT_EQ(codesOf(Kind::ClearDisplay), std::vector<int>{66});
    EXPECT_EQ(
        codesOf(Kind::ShowCharacter),
        (std::vector<int>{74,   82,   90,   99,   107,  115,  123,  132,  140,  148,  156,  165,
                          173,  181,  189,  198,  206,  214,  222,  231,  239,  247,  255,  2056,
                          2064, 2072, 2081, 2089, 2097, 2105, 2114, 2122, 4104, 4112, 4120, 4129}));
    EXPECT_EQ(
        codesOf(Kind::ShowJumpButton),
        (std::vector<int>{4137,  4145,  4153,  4162,  4170,  6152,  6160,  6168,  6177,  6185,
                          6193,  6201,  6210,  6218,  8456,  8464,  8472,  8481,  8489,  8497,
                          8508,  8514,  8522,  10504, 10512, 10520, 10529, 10537, 10545, 10553,
                          10562, 10570, 12552, 12560, 12568, 12577, 12585, 12593, 12601, 12610}));
    EXPECT_EQ(
        codesOf(Kind::HideJumpButton),
        (std::vector<int>{12618, 14600, 14608, 14616, 14625, 14633, 14641, 14649, 14658, 14666,
                          16904, 16912, 16920, 16929, 16937, 16945, 16953, 16962, 16970, 18952,
                          18960, 18968, 18977, 18985, 18993, 19001, 19010, 19078, 21000, 21008,
                          21016, 21025, 21033, 21041, 21049, 21058, 21066, 23048, 23056, 23064}));
    EXPECT_EQ(
        codesOf(Kind::ShowPicture),
        (std::vector<int>{23073, 23081, 23089, 23097, 23106, 23114, 25352, 25360, 25368, 25377,
                          25385, 25393, 25401, 25410, 25418, 27400, 27408, 27416, 27425, 27433}));
}

TEST(CodeTable, OperandsFollowThePlace)
{
    for (const CodeRow& row : CodeTable) {
        SCOPED_TRACE(row.place);
        EXPECT_EQ(row.place, &row - CodeTable.data() + 1);
        switch (row.kind) {
        case Kind::ShowCharacter:
            EXPECT_EQ(row.operand, row.place - 8);
            break;
        case Kind::ShowJumpButton:
            EXPECT_EQ(row.operand, row.place - 44);
            break;
        case Kind::HideJumpButton:
            EXPECT_EQ(row.operand, row.place - 84);
            break;
        case Kind::ShowPicture:
            EXPECT_EQ(row.operand, row.place - 124);
            break;
        default:
            break;
        }
    }
    EXPECT_EQ(shownCharacter(CodeTable[8]), '1');
    EXPECT_EQ(shownCharacter(CodeTable[17]), '0');
    EXPECT_EQ(shownCharacter(CodeTable[18]), 'A');
    EXPECT_EQ(shownCharacter(CodeTable[28]), 'K');
    EXPECT_EQ(shownCharacter(CodeTable[43]), 'Z');
    EXPECT_EQ(CodeTable[0].operand, 0);
    EXPECT_EQ(CodeTable[1].operand, 60000);
    EXPECT_EQ(CodeTable[2].operand, 10000);
    EXPECT_EQ(CodeTable[3].operand, 1000);
}

TEST(CodeTable, FindsExactlyTheCodes)
{
    for (const CodeRow& row : CodeTable)
        EXPECT_EQ(findCode(row.code), &row);
    for (double noCode :
         {0.0, 1.0, 7.0, 9.0, 35.0, 36.0, 8505.0, 19018.0, 27434.0, -41.0, 41.5, 65544.0})
        EXPECT_EQ(findCode(noCode), nullptr) << noCode;
    // Only the four timing codes are not above the threshold.
    for (const CodeRow& row : CodeTable)
        EXPECT_EQ(row.code <= ContinueThreshold, isTimingCode(row.kind)) << row.code;
}
