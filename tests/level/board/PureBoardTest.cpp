#include "data/records/StageInfo.h"
#include "level/board/BlockStack.h"
#include "level/board/ConveyorPath.h"
#include "level/board/TargetFlights.h"
#include "level/board/obstacles/SnailCatBirths.h"

#include <gtest/gtest.h>

namespace {

TEST(BlockStack, TheTopLayersDecideWhatIsFixedAndWhatIsInPlay)
{
    using namespace BlockType;
    const struct {
        std::vector<int> bottomFirst;
        int fixed;
        int slot;
    } kCases[] = {
        {{}, None, None},
        {{Ice, SnailCat}, Ice, SnailCat},
        {{TimeBomb, Lock}, Lock, TimeBomb},
        {{Ice, Fruit, DoubleLock}, DoubleLock, Fruit},
        {{SnailCat, Lock}, Lock, None},
        {{Fruit, Chocolate1}, Chocolate1, None},
        {{Ice, TimeBomb, DoubleSlime}, Ice, TimeBomb},
        {{Fruit, TimeBomb}, None, Fruit},
    };
    for (const auto& [bottomFirst, fixed, slot] : kCases) {
        SCOPED_TRACE(testing::PrintToString(bottomFirst));
        BlankDes cell;
        for (const int type : bottomFirst)
            AddBlockToStack(cell, {.m_nType = type});
        ClassifyStack(cell);
        EXPECT_EQ(cell.m_nFixedBlockType, fixed);
        EXPECT_EQ(cell.m_nSlotBlockType, slot);
    }
}

TEST(ConveyorPath, TellsLoopsOpenAndBrokenPathsAndTheirCorners)
{
    const ConveyorPath path{8};
    EXPECT_EQ(path.CheckRiverType({9, 10, 18, 17}), RiverType::Loop);
    EXPECT_EQ(path.CheckRiverType({9, 10, 11}), RiverType::Open);
    EXPECT_EQ(path.CheckRiverType({9, 11, 10}), RiverType::Broken);
    EXPECT_EQ(path.CheckRiverType({6, 7, 8}), RiverType::Open);

    const std::tuple<int, int, RiverShape> kAroundCell9[] = {
        {8, 10, RiverShape::Horizontal}, {1, 17, RiverShape::Vertical},   {17, 10, RiverShape::BelowRight},
        {17, 8, RiverShape::BelowLeft},  {1, 10, RiverShape::AboveRight}, {1, 8, RiverShape::AboveLeft},
    };
    for (const auto& [one, other, shape] : kAroundCell9) {
        EXPECT_EQ(path.CheckOneBlankPosStatus(9, one, other), shape);
        EXPECT_EQ(path.CheckOneBlankPosStatus(9, other, one), shape);
    }
    EXPECT_EQ(path.CheckOneBlankPosStatus(9, 30, 10), RiverShape::None);
}

TEST(SnailCatBirths, FollowTheRuleAndOweWhatFindsNoRoom)
{
    constexpr ButterFlyRule kReplacing{.MinOnBoard = 2, .MaxOnBoard = 4};
    constexpr ButterFlyRule kEveryThird{.Periodic = 1, .Period = 3, .MaxOnBoard = 4, .MinWave = 2, .MaxWave = 2};
    const struct {
        const char* what;
        ButterFlyRule rule;
        int moves, onBoard, erased, owed;
        int born, owedAfter;
    } kCases[] = {
        {"tops up", kReplacing, 1, 1, 0, 0, 1, 0},
        {"replaces all ever removed", kReplacing, 5, 2, 3, 0, 2, 1},
        {"a wave", kEveryThird, 6, 0, 0, 1, 2, 1},
        {"between waves pays the debt", kEveryThird, 7, 3, 0, 2, 1, 1},
        {"an overfull board", kEveryThird, 3, 5, 0, 0, 0, 2},
        {"never after the first move", {1, 1, 0, 4, 1, 1}, 1, 0, 0, 0, 0, 0},
        {"no interval", {1, 0, 0, 4, 1, 1}, 2, 0, 0, 0, 0, 0},
        {"most below least", {1, 2, 0, 4, 3, 2}, 2, 0, 0, 0, 3, 0},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.what);
        SnailCatBirths births{test.owed, test.erased};
        EXPECT_EQ(births.CheckGenerateButterFly(test.rule, test.moves, test.onBoard), test.born);
        EXPECT_EQ(births.m_nPendingSnailCats, test.owedAfter);
    }
}

TEST(TargetFlights, ShortFlightsAreSlowedAndLongOnesMayBeHurried)
{
    EXPECT_FLOAT_EQ(TargetFlights::HurriedCurveTime(0), 0.75f);
    EXPECT_FLOAT_EQ(TargetFlights::HurriedCurveTime(600), 1.5f);
    EXPECT_FLOAT_EQ(TargetFlights::HurriedCurveTime(700), 1.5f);
    EXPECT_FLOAT_EQ(TargetFlights::CurveTime(700), 1.75f);
}

} // namespace
