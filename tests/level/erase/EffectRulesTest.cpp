/*
 * Checks rules and plane geometry of the effects against fixed inputs and expected results:
 * praise, the effect of two specials, base times, headings and lines. No test here sets up a board
 * or shares state with another, so they can run in any order. The praise table sits on its
 * thresholds, so moving one fails a row.
 */
#include "level/erase/EffectRules.h"

#include "level/erase/Heading.h"
#include "rules/GameRulesInferface.h"

#include <gtest/gtest.h>

using engine::Vec2;

TEST(EffectRules, AMoveIsPraisedByItsBestCount)
{
    // The highest grade among the three counts wins: 25 broken give 4, although three specials
    // alone give 3.
    const struct {
        int combo, broken, specials, grade;
    } cases[] = {{2, 19, 2, kNoPraise}, {3, 0, 0, 3},  {4, 24, 3, 3}, {5, 10, 0, 4}, {7, 0, 0, 5}, {1, 20, 0, 3},
                 {1, 25, 3, 4},         {1, 30, 0, 5}, {1, 0, 3, 3},  {1, 0, 4, 4},  {6, 29, 5, 5}};
    for (const auto& [combo, broken, specials, grade] : cases)
        EXPECT_EQ(PraiseOfMove(combo, broken, specials), grade) << combo << ' ' << broken << ' ' << specials;
}

TEST(EffectRules, TwoBombsTakeTheFirstRuleThatNamesThemInEitherOrder)
{
    // Rules 11 and 14 name the same pair in opposite orders, and the lower index wins.
    ComposeRuleTable rules;
    rules[11].Type = {SpecialKind::TriangleBomb, SpecialKind::SquareBomb};
    rules[14].Type = {SpecialKind::SquareBomb, SpecialKind::TriangleBomb};
    EXPECT_EQ(EffectOfPair(SpecialKind::SquareBomb, SpecialKind::TriangleBomb, rules), 11);
    EXPECT_EQ(EffectOfPair(SpecialKind::TriangleBomb, SpecialKind::SquareBomb, rules), 11);
    EXPECT_EQ(EffectOfPair(SpecialKind::SquareBomb, SpecialKind::SquareBomb, rules), EraseSequence::Square);
}

TEST(EffectRules, TheSpentCellOfAPairHasNoBaseTime)
{
    EXPECT_EQ(KindBaseTime(SpecialKind::Plain), 0);
}

TEST(Heading, GrowsClockwiseFromTheRight)
{
    // Y grows upwards here, so straight down is 90. A zero vector has no heading and returns the
    // fallback, 77.
    const std::pair<Vec2, float> cases[] = {{{5, 0}, 0},     {{5, -5}, 45},  {{0, -5}, 90},
                                            {{-5, -5}, 135}, {{-5, 0}, 180}, {{-5, 5}, 225},
                                            {{0, 5}, 270},   {{5, 5}, 315},  {{0, 0}, 77}};
    for (const auto& [way, degrees] : cases)
        EXPECT_NEAR(CalculateAngel({1, 2}, Vec2(1, 2) + way, 77), degrees, 0.01) << way.x << ' ' << way.y;
}

TEST(Heading, PlaneGeometryAgreesOnLeft)
{
    const Vec2 beside = CaculatePointDistanceLine({0, 0}, {10, 0}, 3);
    // The midpoint (5, 0), moved 3 to the left of the direction of travel.
    EXPECT_EQ(beside, Vec2(5, 3));
    EXPECT_TRUE(CheckPointOnLineLeft({0, 0}, {10, 0}, beside));
    EXPECT_FALSE(CheckPointOnLineLeft({10, 0}, {0, 0}, beside));
    EXPECT_EQ(CaculatePointDistanceLine({4, 4}, {4, 4}, 3), Vec2(4, 4));
    // Coefficients of ax + by + c = 0: 2 + 3 - 5 and 2 - 3 + 1 are both 0.
    EXPECT_EQ(CaculateTwoLineXPoint({1, 1, -5}, {1, -1, 1}), Vec2(2, 3));
}
