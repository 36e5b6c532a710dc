/*
 * Checks the star bar, coin, game speed and near-completion arithmetic, and the length of the
 * preload list, by plain calls with no game launched. The cases share no state, so each can run
 * alone.
 */
#include "level/flow/LevelMath.h"

#include "data/records/StageInfo.h"
#include "level/flow/LoadingLayer.h"

#include <gmock/gmock.h>

#include <limits>

namespace {

LineGameTarget Thresholds(int one, int two, int three, int top)
{
    LineGameTarget thresholds;
    thresholds.OneStar = one;
    thresholds.TwoStar = two;
    thresholds.ThreeStarScore = three;
    thresholds.TopScore = top;
    return thresholds;
}

TEST(LevelMath, TheBarFillsEvenlyFromStarToStar)
{
    const LineGameTarget thresholds = Thresholds(1000, 2000, 3000, 4000);
    EXPECT_THAT(StarMarks(thresholds), testing::ElementsAre(38, 77, 115));

    // The first two stars need a score past their threshold, the third only one that reaches it.
    // The fill dips slightly as a star is won, from 24.68 at 1000 to 24.03 at 1001, and stays at
    // 100 beyond the top score.
    const struct {
        int score;
        int stars;
        float percent;
    } cases[] = {{0, 0, 0},         {500, 0, 12.34f}, {1000, 0, 24.68f}, {1001, 1, 24.03f}, {2000, 1, 49.32f},
                 {2999, 2, 74.65f}, {3000, 3, 74},    {4000, 3, 100},    {90000, 3, 100}};
    for (const auto& [score, stars, percent] : cases) {
        EXPECT_EQ(StarProgressFor(thresholds, score).stars, stars) << score;
        EXPECT_NEAR(StarProgressFor(thresholds, score).percent, percent, 0.01) << score;
    }
    // With every threshold zero the percentage must still be a number, not the result of 0 / 0.
    EXPECT_EQ(StarProgressFor(Thresholds(0, 0, 0, 0), 0).percent, 0);
}

TEST(LevelMath, Coins)
{
    EXPECT_EQ(LeftoverCoins(true, 2, 3), 5);
    EXPECT_EQ(LeftoverCoins(false, 2, 3), 3);
    EXPECT_EQ(LeftoverCoins(false, 0, 9), 3);
    EXPECT_EQ(CreditedCoins(199), 199);
    EXPECT_EQ(CreditedCoins(200), 50);
}

TEST(LevelMath, TheSpeedButtonCyclesAndLeavesAnyOtherSpeedForTheSlowest)
{
    // 1.3 is not a step of the cycle, so it falls back to 1.
    const std::pair<float, float> cases[] = {{1.8f, 1}, {1, 1.2f}, {1.2f, 1.5f}, {1.5f, 2}, {2, 1}, {1.3f, 1}};
    for (const auto& [speed, next] : cases)
        EXPECT_EQ(NextGameSpeed(speed), next) << speed;
}

// The speed is saved; a garbled one counts its tenths to the end of an int.
TEST(LevelMath, AGarbledSpeedsTenthsStopAtTheEndsOfAnInt)
{
    EXPECT_EQ(Tenths(1.3f), 13);
    // Ten times this overflows a float, and converting an out-of-range value to int is undefined,
    // so the limit has to apply before the conversion.
    EXPECT_EQ(Tenths(3e38f), std::numeric_limits<int>::max());
    EXPECT_EQ(Tenths(-3e38f), std::numeric_limits<int>::min());
}

TEST(LevelMath, NearlyDoneComparesTheOpenShareWithTheContinue)
{
    EXPECT_TRUE(IsNearlyDone(1, 30, 5, 20));
    // 10 of 40 equals 5 of 20, and a tie is not nearly done.
    EXPECT_FALSE(IsNearlyDone(10, 40, 5, 20));
    EXPECT_FALSE(IsNearlyDone(0, 0, 5, 20));
    EXPECT_TRUE(IsNearlyDone(30, 30, 5, 0));
}

TEST(LoadingLayer, PreloadsFourMoreSoundsForTheOpeningStage)
{
    // Stages count from 0 here, so 1 is the second.
    EXPECT_EQ(LoadingLayer::PreloadList(1).size(), 80u);
    EXPECT_EQ(LoadingLayer::PreloadList(0).size(), 84u);
}

} // namespace
