/*
 * Checks which cells specials reach, where they fly and where new ones are placed. A blast is
 * asked for as waves, an ordered list of cell groups, and compared by the size of each wave and
 * its last cell, or cell by cell. The other tests ask the rules for a list of cells on a drawn
 * board. Boards are nine columns wide, so index 12 is row 1, column 3.
 */
#include "rules/FakeLevel.h"

#include "rules/BombCircles.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

CellGroups Waves(FakeLevel& level, int type, int kind, BlankIndexDes at, int direction, int otherKind = 0,
                 int color = -1)
{
    CellGroups waves;
    level.rules->GetSpecialEraseActionSeq(kind, at.m_nRow, at.m_nCol, direction, waves, otherKind, color, type);
    return waves;
}

std::vector<int> Sizes(const CellGroups& waves)
{
    std::vector<int> sizes;
    for (const CellList& wave : waves)
        sizes.push_back(static_cast<int>(wave.size()));
    return sizes;
}

} // namespace

TEST(Specials, EachShapeHasItsWaves)
{
    using namespace EraseSequence;
    // Each ray counts its own cell: a row line at {3, 2} has 7 cells to the right, columns 2 to 8,
    // and 3 to the left. Band and WideCross drop rays off the board, so at column 8 two of three
    // columns remain, while Square keeps such a row as an empty wave. SquareBomb is not clipped
    // and ends at {0, -1}.
    const struct {
        int type;
        int kind;
        BlankIndexDes at;
        int direction;
        std::vector<int> sizes;
        BlankIndexDes lastCell;
    } cases[] = {
        {OwnArea, SpecialKind::Line, {0, 2}, LineDirection::Column, {9, 1}, {0, 2}},
        {OwnArea, SpecialKind::Line, {3, 2}, LineDirection::Row, {7, 3}, {3, 0}},
        {OwnArea, SpecialKind::SquareBomb, {0, 0}, 1, {1, 4}, {0, -1}},
        {Cross, 0, {1, 2}, LineDirection::Row, {8, 2, 7, 3}, {1, 0}},
        {Band, 0, {0, 2}, LineDirection::Row, {7, 3, 7, 3}, {1, 0}},
        {WideCross, 0, {3, 8}, LineDirection::Column, {6, 4, 6, 4, 1, 9, 1, 9, 1, 9}, {4, 0}},
        {Square, 0, {0, 0}, 1, {0, 0, 3, 3, 3}, {2, 2}},
        {Square, 0, {7, 4}, 1, {5, 5, 5, 5, 0}, {8, 2}},
        {TwoButterflies, 0, {4, 4}, 1, {1, 0, 2}, {5, 2}},
    };
    FakeLevel level("1");
    level.composeRules[TwoButterflies].Actions = {{{0, 0}}, {}, {{0, 1}, {1, -2}}};
    for (const auto& test : cases) {
        CellGroups waves = Waves(level, test.type, test.kind, test.at, test.direction);
        ASSERT_EQ(Sizes(waves), test.sizes) << test.type;
        // back() needs a wave with cells, and the Square at {7, 4} ends in an empty one.
        std::erase(waves, CellList{});
        EXPECT_EQ(waves.back().back(), test.lastCell) << test.type;
    }
    EXPECT_TRUE(Waves(level, 12, 0, {4, 4}, 1).empty()) << "no such combination";
}

TEST(Specials, TheBoardWaveReachesEveryCellOnce)
{
    FakeLevel level("1");
    const CellGroups waves = Waves(level, EraseSequence::BoardWave, 0, {0, 0}, 1);
    ASSERT_EQ(waves.size(), 18u);
    // A multiset keeps repeats, so a count of 1 shows that no cell comes twice. Columns -8 to 8
    // span a row of nine from whichever cell the wave starts.
    std::multiset<BlankIndexDes> reached;
    for (const CellList& wave : waves)
        reached.insert(wave.begin(), wave.end());
    EXPECT_EQ(reached.size(), 609u);
    for (int row = -9; row <= 9; ++row) {
        for (int col = -8; col <= 8; ++col)
            EXPECT_EQ(reached.count({row, col}), 1u) << row << " " << col;
    }
    EXPECT_EQ(
        waves[3],
        (CellList{
            {-2, 0}, {-2, 1}, {-1, 2}, {0, 2}, {1, 2}, {2, 1}, {2, 0}, {2, -1}, {1, -2}, {0, -2}, {-1, -2}, {-2, -1}}));
    EXPECT_EQ(BoardWaveRings(true).size(), 16u);
}

TEST(Specials, AColourBallTakesAColourAndSpreadsItsPartner)
{
    const struct {
        int otherKind;
        int color;
        CellList wave;
        const char* after;
    } cases[] = {
        {0, -1, {{0, 0}, {0, 1}}, "3 3 2 t 2 2"}, // The colour on the ice.
        {SpecialKind::Plain, 2, {{0, 2}, {0, 3}, {0, 5}, {0, 1}}, "3 2 2 t 2 2"},
        {SpecialKind::DoubleBomb, 2, {{0, 2}, {0, 3}, {0, 5}, {0, 1}}, "3 b b t 2 b"},
        {SpecialKind::ColorBall, 1, {{0, 0}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 1}}, "3 1 2 2 2 2"},
    };
    for (const auto& test : cases) {
        // Asking for the waves changes the board, so each case takes a fresh one. The ball comes
        // last in its wave, and the falling 2m is passed over unless two balls meet. A DoubleBomb
        // partner turns the plain 2s and the ball into b, but the t keeps its kind.
        FakeLevel level("3i o 2 t2 2m 2");
        EXPECT_THAT(Waves(level, EraseSequence::OwnArea, SpecialKind::ColorBall, {0, 1}, 1, test.otherKind, test.color),
                    ElementsAre(test.wave));
        EXPECT_EQ(level.Picture(), test.after);
    }
}

TEST(Specials, OnlyFreeOnesAtRestAreListed)
{
    FakeLevel level("|i bL fm o 1");
    CellList cells;
    level.rules->GetSpecialItems(cells);
    EXPECT_EQ(cells, (CellList{{0, 0}, {0, 3}}));
}

TEST(Specials, FlyToCellsThatServeATargetFirst)
{
    // Cell 9 is already aimed at, 10 is falling and 13 holds a lamp, so none of them is chosen. A
    // target for the last key brings in 12, the cell under the key at 3. Asking for 9 yields just
    // the four that qualify.
    const auto aims = [](std::set<int> unmet, int count) {
        FakeLevel level("1 2 xF K 3i / 1 4m xT 4 2");
        level.At(1, 0).m_nStatus = CellState::Targeted;
        level.At(1, 4).m_nFixedBlockType = BlockType::PlantLamp;
        level.unmetTargets = std::move(unmet);
        std::vector<int> cells;
        level.rules->GetMostEffctivedBlanks(count, cells);
        return cells;
    };
    EXPECT_THAT(aims({}, 1), ElementsAre(4));
    EXPECT_THAT(aims({1}, 2), UnorderedElementsAre(0, 4));
    EXPECT_THAT(aims({TargetKey::Fruit, TargetKey::LastKey}, 3), UnorderedElementsAre(2, 4, 12));
    EXPECT_THAT(aims({}, 9), UnorderedElementsAre(0, 1, 4, 12));
}

TEST(Specials, FlyOnlyToCellsThatAreSettled)
{
    // A cell marked e, m, w or a is refused where the same cell without the mark is taken.
    // Chocolate over an empty cell can be aimed at, ice over one cannot.
    const struct {
        const char* board;
        bool gameOver;
        std::vector<int> aims;
    } cases[] = {
        {"1 1e 1m 1w 1a", false, {0}},
        {"1i 1ie .i 1L 1Le C. Ce", false, {0, 3, 5}},
        {"b be bm bw ba", true, {0}},
    };
    for (const auto& test : cases) {
        FakeLevel level(test.board);
        level.gameOver = test.gameOver;
        std::vector<int> cells;
        level.rules->GetMostEffctivedBlanks(9, cells);
        EXPECT_THAT(cells, UnorderedElementsAreArray(test.aims)) << test.board;
    }
}

TEST(SpawnPositions, LoneCellsTakePartInNoMove)
{
    // Swapping the first two cells gives 2 1 1 1, so both are out; the 1s in columns 2 and 3 would
    // match without moving and still count as lone.
    FakeLevel level("1 2 1 1 3s 4L 3T 4 3");
    level.guideCells = {8};
    CellList cells;
    level.rules->GetOneAlonePos(9, cells);
    EXPECT_THAT(cells, UnorderedElementsAre(BlankIndexDes{0, 2}, BlankIndexDes{0, 3}, BlankIndexDes{0, 7}));
}

TEST(SpawnPositions, ALeafTreeSparesItsOwnColour)
{
    FakeLevel level("1 2 3i 4s 1L b1 3");
    CellList all;
    CellList some;
    // The first argument is how many cells are wanted. Three is as many as qualify; with two the
    // choice among them is open, so just membership is checked.
    level.rules->GetGeneratePos(3, all);
    level.rules->GetGeneratePos(2, some);
    EXPECT_EQ(all, (CellList{{0, 0}, {0, 2}, {0, 6}}));
    EXPECT_EQ(some.size(), 2u);
    EXPECT_THAT(some, testing::IsSubsetOf(all));
}

TEST(SpawnPositions, LeftoverMovesMostlyBecomeColumnLines)
{
    std::map<char, int> made;
    for (int seed = 0; seed < 900; ++seed) {
        // Two of the four cells qualify, so 900 seeds make 1800 specials, split about 300, 1000
        // and 500. The seeds are fixed, so the tallies repeat from run to run.
        FakeLevel level("1 2i 3L 4T", {}, seed);
        CellList cells;
        ASSERT_EQ(level.rules->DoStepErase(5, cells), 2);
        for (const char letter : level.Picture())
            ++made[letter];
    }
    EXPECT_NEAR(made['b'], 300, 60);
    EXPECT_NEAR(made['|'], 1000, 80);
    EXPECT_NEAR(made['-'], 500, 80);
}
