/*
 * Pins the exact results of the shared helpers for splitting, number texts, radix conversion, day
 * counts, digests and checksums, mostly at their limits. The helpers are static and need no
 * set-up, except that counting days depends on the local time zone.
 */
#include "base/CGamePublic.h"

#include <climits>

#include <gmock/gmock.h>

#include "support/TimeZone.h"

namespace {

using Pieces = std::vector<std::string>;

TEST(GamePublic, SplittingDropsOnlyAnEmptyLastPiece)
{
    const std::pair<const char*, Pieces> cases[] = {{"", {}},          {"abc", {"abc"}},         {"a,b,", {"a", "b"}},
                                                    {",a", {"", "a"}}, {"a,,b", {"a", "", "b"}}, {",", {""}}};
    for (const auto& [text, expected] : cases) {
        // Starts with an old entry, so the test also proves that the output is cleared, even for
        // an empty text.
        Pieces pieces{"stale"};
        CGamePublic::SplitString(text, pieces, ',');
        EXPECT_EQ(pieces, expected) << text;
    }
}

TEST(GamePublic, NumberTextsArePaddedBoundedAndTerminated)
{
    EXPECT_EQ(CGamePublic::GenerateSymbools(5, 9, 0, '/'), "5/9");
    // Padding looks only at whether the number is below 10, so -1 gets a zero in front of its
    // sign.
    EXPECT_EQ(CGamePublic::GenerateSymbools(-1, 0, 1, ':'), "0-1:00");
    EXPECT_EQ(CGamePublic::GenerateSymbools1(1, 2, 3, 1, '\xff'), "01:02:03");
    EXPECT_EQ(CGamePublic::MinutesSeconds(1800), "30:00");
    // 90061 seconds are 25 hours, 1 minute and 1 second; hours run past 24 and do not turn into
    // days.
    EXPECT_EQ(CGamePublic::HoursMinutesSeconds(90061), "25:01:01");

    char buffer[] = "abcdefgh";
    CGamePublic::GenerateSymbools(buffer, sizeof buffer, 1, 2, 1, ':');
    EXPECT_STREQ(buffer, "01:02");
    // Room for 4 leaves three characters and the terminator. The fifth byte must still be the 2 of
    // the earlier "01:02".
    CGamePublic::GenerateSymbools(buffer, 4, INT_MIN);
    EXPECT_STREQ(buffer, "-21");
    EXPECT_EQ(buffer[4], '2');
}

TEST(GamePublic, IntegersInAnyRadix)
{
    const std::tuple<int, int, const char*> cases[] = {
        {0, 10, "0"}, {-255, 16, "-FF"}, {35, 36, "Z"},
        {7, 1, ""},   {7, 37, ""},       {INT_MIN, 2, "-10000000000000000000000000000000"}};
    for (const auto& [value, radix, expected] : cases) {
        // The longest result is INT_MIN in binary: a sign, 32 digits and the terminator make 34. A
        // radix outside 2 to 36 gives an empty text.
        char buffer[34];
        EXPECT_STREQ(CGamePublic::itoa(value, buffer, radix), expected);
    }
}

TEST(GamePublic, DaysAreCountedByLocalMidnights)
{
    // In this notation the sign is reversed: the zone is eight hours ahead of UTC, so 16:00 UTC is
    // midnight.
    const TimeZone zone("CST-8");
    constexpr int kMidnight = 1'748'793'600; // 16:00 UTC
    // Starting at 23:59, 59 seconds stay within the day and 60 reach the next. Going backwards
    // counts as 0, never as a negative number.
    const std::tuple<int, int, int> cases[] = {{-60, 59, 0},  {-60, 60, 1},      {0, 86399, 0},
                                               {0, 86400, 1}, {0, 2 * 86400, 2}, {0, -90000, 0}};
    for (const auto& [start, seconds, days] : cases)
        EXPECT_EQ(CGamePublic::CaculateTwoTimeDifDayInt(kMidnight + start, kMidnight + start + seconds), days)
            << seconds;
}

TEST(GamePublic, DigestsAndExtensions)
{
    EXPECT_EQ(CGamePublic::getMd5Data("abc", 3), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(CGamePublic::getMd5Data(nullptr, 3), "");
    EXPECT_EQ(CGamePublic::getFilePosfix("a.b.png"), ".png");
    EXPECT_EQ(CGamePublic::getFilePosfix("readme"), "");
}

// Existing saves hold these checksums.
TEST(GamePublic, TheChecksumNeverChangesAndWraps)
{
    EXPECT_EQ(CGamePublic::aacc({10, 500, 1, 2, 3, 4}), 5041431);
    // The sum of these values exceeds an int, so the result fixes how the overflow wraps.
    EXPECT_EQ(CGamePublic::aacc({0, INT_MAX, INT_MAX, INT_MAX, 0, 0}), 2147314542);
}

} // namespace
