/*
 * Draws small boards as text, lets the rules refill them and compares the picture, the queued
 * falls or the drawn colours with what is expected. Flow moves the cells' data at once, so the
 * picture already shows the result while the falls wait to be landed. Tests of a whole round call
 * Settle; others report landings themselves through AddDropCompleteCount. Tests that change tables
 * or boosters after construction call Restart before drawing.
 */
#include "rules/FakeLevel.h"

#include "rules/RandomPicks.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// The colours that 200 draws give a new element in the first cell.
std::set<int> DrawnColors(FakeLevel& level)
{
    // Collects a set, so only which colours can come up matters, not how often. With four equally
    // likely colours, 200 draws miss one with a chance of about 10 to the power of -25.
    std::set<int> colors;
    for (int draw = 0; draw < 200; ++draw)
        colors.insert(level.rules->CaculateDropElementType(0, 0));
    return colors;
}

} // namespace

TEST(Flow, FindsWhatFillsAnEmptyCell)
{
    // Plain numbers in the tables are cell indexes, row * 9 + column, while OutPoints are row and
    // column. In Flys the first cell is filled from the second: {9, 10} brings the 3 from row 1,
    // column 1 to row 1, column 0, and the 2 then drops into its place. With DropMethod 1 or 2
    // only the regions or columns that lead to an out point are refilled.
    const struct {
        const char* why;
        const char* before;
        const char* after;
        StageInfo stage{};
    } cases[] = {
        {"straight down", "1 / 2 / . / .", ". / . / 1 / 2"},
        {"under a lock, from the left", "1 2L 3 / x . x", ". 2 3 / x 1 x"},
        {"else from the right", "C 2L 3 / x . x", "C 2 . / x 3 x"},
        {"straight down comes first", "C 1 / . .", "C . / . 1"},
        {"round a hole", "1 # / x .", ". # / x 1"},
        {"not past what is still moving", "1 / 2m / .", "1 / 2 / ."},
        {"nor what changes places", "1w / .", "1 / ."},
        {"nor what a flying special is heading for", "1a / .", "1 / ."},
        {"past a cell that lost its sprite", "1 / 2n / .", ". / . / 1"},
        {"not through a wall", "1 / .", "1 / .", {.Paddle = {{0, kWallValue}}}},
        {"round one", "1 2 / . x", "1 . / 2 x", {.Paddle = {{0, kWallValue}}}},
        {"not what an erased cell is waiting for", "1 C / 2e .", "1 C / * ."},
        {"through a transport", "1 2 / . 3", "1 . / 3 2", {.Flys = {{9, 10}}}},
        {"a transport off the board is ignored", "1 / .", ". / 1", {.Flys = {{9, 400}}}},
        {"by regions", "1 # 2 / . # .", ". # 2 / 1 # .", {.DropMethod = 1, .OutPoints = {{1, 0}}}},
        {"and those that feed them",
         ". # 2 / x # 3",
         "3 # . / x # 2",
         {.DropMethod = 1, .OutPoints = {{1, 0}}, .InFlys = {{0, 11}}}},
        {"by columns", "1 2 / . .", "1 . / . 2", {.DropMethod = 2, .OutPoints = {{1, 1}}}},
        {"on a ring of transports", "1 / .", ". / 1", {.DropMethod = 2, .OutPoints = {{1, 0}}, .Flys = {{0, 9}}}},
        {"rows fill above a wall", "1 / .", ". / 1", {.Paddle = {{90, kWallValue}}}},
        {"columns do not", "1 / .", "1 / .", {.DropMethod = 2, .OutPoints = {{1, 0}}, .Paddle = {{90, kWallValue}}}},
    };
    for (const auto& test : cases) {
        FakeLevel level(test.before, test.stage);
        level.rules->Flow();
        EXPECT_EQ(level.Picture(), test.after) << test.why;
    }
}

// The lowest gap is filled first. The bomb drops from row 1 to row 2, the first new element starts
// at row -1 and ends in row 1, and the second queues behind it at row -2 and ends in row 0.
TEST(Flow, NewElementsQueueUpAboveTheirDropPoint)
{
    FakeLevel level(".v / b1 / .");
    ASSERT_EQ(level.rules->Flow(), 3);
    EXPECT_EQ(level.falls[0].path, (CellList{{1, 0}, {2, 0}}));
    EXPECT_EQ(level.falls[1].path, (CellList{{-1, 0}, {0, 0}, {1, 0}}));
    EXPECT_EQ(level.falls[2].path, (CellList{{-2, 0}, {0, 0}}));
    EXPECT_EQ(level.At(2, 0).m_nSpecialKind, SpecialKind::SquareBomb);
    // The tag follows the element to its new cell: 2 * 9 + 0 = 18.
    EXPECT_EQ(level.At(2, 0).m_pElementSprite->Tag(), 18);

    // Three falls are under way, so two landings must not close the drop and the third must.
    level.rules->AddDropCompleteCount();
    level.rules->AddDropCompleteCount();
    EXPECT_THAT(level.calls, ElementsAre());
    level.rules->AddDropCompleteCount();
    EXPECT_THAT(level.calls, ElementsAre("close"));
}

TEST(Flow, AFallLeavesNoElementBehind)
{
    // A square bomb of colour 1 with a time bomb in its slot. The picture does not show slot
    // blocks other than keys, so the fields are read one by one.
    FakeLevel level("b1T / .");
    level.rules->Flow();
    EXPECT_FALSE(level.At(0, 0).IsSpecial());
    EXPECT_FALSE(level.At(0, 0).HasSprite());
    EXPECT_EQ(level.At(0, 0).m_nColor, ElementColor::None);
    EXPECT_EQ(level.At(0, 0).m_nSlotBlockType, BlockType::None);
    EXPECT_EQ(level.At(1, 0).m_nSlotBlockType, BlockType::TimeBomb);
}

TEST(Flow, OneCellCanBeFilledAlone)
{
    FakeLevel level("1 2 / . .", {.DropMethod = 1});
    // Index 10 is row 1, column 1. The 2 above drops into it and is at rest without any landing
    // being reported, while the gap in column 0 stays open.
    level.rules->SomeElementFlow(10);
    EXPECT_EQ(level.Picture(), "1 . / . 2");
    EXPECT_TRUE(level.At(1, 1).IsAtRest());
}

TEST(Flow, TellsWhetherAnErasedCellWillBeFilled)
{
    // Holes part the two columns, so nothing slides in from the side. The 1 can fall into row 1 on
    // the left; on the right, chocolate blocks the way.
    FakeLevel level("1 # C / 2e # 2e / 3a # x / 4e # x");
    level.rules->Flow();
    EXPECT_TRUE(level.rules->CheckPosCanDrop(1, 0));
    EXPECT_FALSE(level.rules->CheckPosCanDrop(1, 2));
    EXPECT_FALSE(level.rules->CheckPosCanDrop(3, 0)) << "what a flying special is heading for stays";
}

TEST(Flow, AKeyEntersOnItsMoveAndLeavesAtAnExit)
{
    FakeLevel level(".v / .",
                    {.KeyMethod = 2, .Target = {.Value = {{13, 1}}}, .BallSeq = {5}, .KeyOutPoints = {{1, 0}}});
    // Two steps are reported with KeyMethod at 2. The key enters ahead of the plain 5, so it takes
    // the lower cell, which is also the exit. Settle lets it out, and the 5 above and a new one
    // close the gap.
    level.rules->SetDataFlag(DataFlag::StepMade);
    level.rules->SetDataFlag(DataFlag::StepMade);
    level.rules->Flow();
    EXPECT_EQ(level.Picture(), "5 / K");
    EXPECT_EQ(level.At(1, 0).m_nColor, 13);
    EXPECT_TRUE(level.Settle());
    EXPECT_EQ(level.keysOut, 1);
    EXPECT_EQ(level.Picture(), "5 / 5");
}

TEST(Flow, AKeyThatABreakHasClaimedLeavesAfterThatBreak)
{
    FakeLevel level("1 / K", {.Target = {.Value = {{13, 1}}}, .KeyOutPoints = {{1, 0}}});
    // The letter "K" sets only the slot block, so the colour that the target table counts, 13, is
    // set by hand.
    level.At(1, 0).m_nColor = 13;
    level.At(1, 0).m_nStatus = CellState::Erasing;
    level.rules->AddDropCompleteCount();
    EXPECT_EQ(level.keysOut, 0);
    EXPECT_EQ(level.At(1, 0).m_nSlotBlockType, BlockType::Key);

    // A key takes a break's hit and stays.
    level.At(1, 0).m_nStatus = CellState::AtRest;
    level.rules->AddDropCompleteCount();
    EXPECT_EQ(level.keysOut, 1);
}

TEST(Flow, TheLevelsTablesChooseWhatEnters)
{
    const LuckySpecialItemType plain{LuckyKind::Element, 5, 0};
    const LuckySpecialItemType bomb{LuckyKind::Block, BlockType::TimeBomb, 1};
    const LuckySpecialItemType line{LuckyKind::Special, SpecialKind::Line, 0};
    // One step has been made, and a row stays in force up to its key: of the keys 0, 1 and 9, row
    // 1 applies, and a table that ends at 0 gives the plain 5. A row whose weights are all 0 still
    // yields its item, but a booster weight of 0 yields the plain one.
    const struct {
        const char* why;
        std::map<int, LuckyList> elementOut;
        NumberGroups boosterWeights;
        LuckySpecialItemType expected;
    } cases[] = {
        {"no table", {}, {}, plain},
        {"the row in force", {{0, {line}}, {1, {line, bomb}}, {9, {line}}}, {}, bomb},
        {"past the last row", {{0, {bomb}}}, {}, plain},
        {"an empty row", {{5, {}}}, {}, plain},
        {"a row without weights", {{5, {line}}}, {}, line},
        {"the boosters' weights", {{0, {line}}}, {{3, 3}, {7}}, line},
        {"boosters' weights of nothing", {{0, {line}}}, {{0}}, plain},
    };
    for (const auto& test : cases) {
        FakeLevel level(".v", {.BallSeq = {5}, .ElementOut = test.elementOut});
        level.board.ChooseItem(1);
        level.itemControl = test.boosterWeights;
        level.Restart();
        level.rules->SetDataFlag(DataFlag::StepMade);
        ASSERT_EQ(level.rules->Flow(), 1) << test.why;
        EXPECT_EQ(level.falls[0].item, test.expected) << test.why;
    }
}

TEST(NewColors, FollowTheWantedLineLength)
{
    const auto wanting = [](int length) { return std::map<int, LuckyList>{{5, {{1, length, 1}}}}; };
    // The open cell touches a 1 on its right and a 2 below. With no table both are avoided,
    // leaving 3 and 4. A wanted length of 2 is met by the 2 and a length of 3 by the 1; nothing
    // reaches 4, so every colour may come.
    const struct {
        std::map<int, LuckyList> dropControl;
        std::set<int> colors;
    } cases[] = {
        {{}, {3, 4}},
        {wanting(2), {2}},
        {wanting(3), {1}}, // The walk passes over the 3.
        {wanting(4), {1, 2, 3, 4}},
        {{{5, {}}}, {1, 2, 3, 4}},
    };
    for (const auto& test : cases) {
        FakeLevel level(". 1 3 1 / 2", {.DropControlTimes = test.dropControl});
        EXPECT_EQ(DrawnColors(level), test.colors);
        // Once the game is over the table no longer counts, and each case falls back to avoiding
        // its neighbours.
        level.rules->SetDataFlag(DataFlag::GameOver);
        EXPECT_EQ(DrawnColors(level), (std::set{3, 4}));
    }
}

TEST(NewColors, BoostersPickTheRuleWhoseFirstWeightGoesToTheTarget)
{
    // The first weight belongs to the target colour, 3, and the rest to the other colours. {1, 0,
    // 0, 0} therefore always gives 3, and {0, 1, 1, 1} gives 1, 2 or 4. The results fit the group
    // with one weight for each of the four colours, not {1, 1}.
    const NumberGroups favourTarget{{1, 1}, {1, 0, 0, 0}};
    const NumberGroups starveTarget{{0, 1, 1, 1}};
    const struct {
        std::vector<int> boosters;
        std::set<int> colors;
    } cases[] = {
        {{}, {1, 2, 3, 4}}, {{1}, {1, 2, 3, 4}}, {{2}, {3}}, {{1, 2}, {3}}, {{1, 3}, {1, 2, 4}}, {{1, 3, 4}, {3}},
    };
    for (const auto& test : cases) {
        FakeLevel level(".", {.Target = {.Value = {{3, 10}}}});
        level.controlRules = {{2, {{9, starveTarget}, {10, favourTarget}}}, {3, {{600, starveTarget}}}};
        for (const int booster : test.boosters)
            level.board.ChooseItem(booster);
        level.Restart();
        EXPECT_EQ(DrawnColors(level), test.colors);
    }
}

TEST(NewColors, WeightsWithoutAColourArePassedOver)
{
    // The only weighted entry is a fruit, which has no colour, so the draw falls back to avoiding
    // the neighbouring 1.
    FakeLevel level(". 1", {.ElementOut = {{5, {{LuckyKind::Block, BlockType::Fruit, 1}}}}});
    level.board.ChooseItem(1);
    level.itemControl = NumberGroups{{1}};
    level.Restart();
    EXPECT_EQ(DrawnColors(level), (std::set{2, 3, 4}));
}

TEST(WeightedPick, DrawsInProportion)
{
    // Reseeding makes the counts repeatable. Weights 0, 1 and 3 add up to 4, so the second entry
    // should get a quarter of 4000 draws; 120 is over four standard deviations, each about 27.
    Random().Reseed(1);
    std::array<int, 3> drawn{};
    for (int draw = 0; draw < 4000; ++draw)
        ++drawn.at(FindChoosedElementByPro({{1, 5, 0}, {1, 3, 1}, {1, 6, 3}}));
    EXPECT_EQ(drawn[0], 0);
    EXPECT_NEAR(drawn[1], 1000, 120);
    // Weights that add up to less than zero, here -3, give the first index.
    EXPECT_EQ(FindChoosedElementByPro({{1, 5, -4}, {1, 3, 1}}), 0);
}
