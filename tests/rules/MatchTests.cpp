/*
 * Pins down which elements a match takes and where its special appears. Boards are drawn as text,
 * with cells parted by spaces and rows by slashes; a FakeLevel is built from the drawing, a
 * matching call runs on its rules, and Picture() is compared with the expected drawing, where a
 * star marks an erased element. The calls judge one cell where an element lands, the cells of a
 * swap, or the whole board.
 */
#include "rules/FakeLevel.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::Key;
using testing::UnorderedElementsAre;

namespace {

// Marks on a cell need not come back in the result: 1m, 1s and K1 are drawn afterwards as 1, 1 and
// K, so after cannot be made by copying before.
struct BoardCase {
    const char* why;
    const char* before;
    const char* after;
};

} // namespace

TEST(Match, AtTheCellWhereAnElementLands)
{
    const BoardCase cases[] = {
        {"three", "1 1 1 2", "* * * 2"},
        {"four make a line", "1 1 1 1", "- * * *"},
        {"five make a square bomb", "1 1 1 1 1", "b * * * *"},
        {"a shape grows to its whole run", "1 1 1 1 1 1", "t * * * * *"},
        {"an L", "1 x x / 1 x x / 1 1 1", "b x x / * x x / * * *"},
        {"a square", "1 1 / 1 1", "f * / * *"},
        {"a square with a tail", "1 1 1 / x 1 1", "f * * / x * *"},
        {"a falling cell delays the match", "1 1 1m", "1 1 1"},
        {"so does one further along the run", "1 1 1 1 1 1m", "1 1 1 1 1 1"},
        {"a key ends the run", "1 1 1 K1 1", "* * * K 1"},
        {"slime passes the special on", "1s 1 1 1", "1 - * *"},
        {"so does a special", "b1 1 1 1", "* - * *"},
        {"no colour never matches", "x x x", "x x x"},
    };
    for (const BoardCase& test : cases) {
        FakeLevel level(test.before);
        // Index 0 is the first cell, so each board above is drawn with its landing cell there.
        level.rules->CheckEraseAtSomeIndex(0);
        EXPECT_EQ(level.Picture(), test.after) << test.why;
    }
}

TEST(Match, AShapeMatchedWhereAnElementLandsGoesAtOnceThoughAnotherPlacementAwaitsAFall)
{
    // The L below the landed element is whole and at rest; the L above it waits for the falling element in its corner.
    FakeLevel level("1m x x x x / 1 x x x x / 1 1 1 x x / x x 1 x x / x x 1 1 1");
    level.rules->CheckEraseAtSomeIndex(FakeLevel::Index({2, 2}));
    EXPECT_EQ(level.Picture(), "1 x x x x / 1 x x x x / 1 1 b x x / x x * x x / x x * * *");
    // Its special's record is written with the match: handed over later, the special would be drawn on whatever has
    // fallen into its cell meanwhile.
    EXPECT_THAT(level.erased,
                ElementsAre(UnorderedElementsAre(BlankIndexDes{2, 2}, BlankIndexDes{3, 2}, BlankIndexDes{4, 2},
                                                 BlankIndexDes{4, 3}, BlankIndexDes{4, 4})));
}

TEST(Match, ALineFollowsTheSwapThatMadeIt)
{
    FakeLevel level("x 1 x x / 1 2 1 1");
    // The swap brings the 1 down and makes 1 1 1 1 in the lower row. The special takes the swapped
    // cell, not the first of the run, and is a | after the vertical swap although the run is
    // horizontal.
    level.Drag({0, 1}, {1, 1});
    level.rules->CheckErase();
    EXPECT_EQ(level.Picture(), "x 2 x x / * | * *");
    EXPECT_FALSE(IsMatchColor(level.At(1, 1).m_nColor));
}

TEST(Match, NotAtASwappedCellThatABreakHasClaimed)
{
    // A blast that passes over a swap claims its element before the swap ends.
    FakeLevel level("x 1 x x / 1 2 1 1");
    level.Drag({0, 1}, {1, 1});
    // Has to be set between the swap and CheckErase. Without this cell the row holds 1 and 1 1,
    // too short for a match.
    level.At(1, 1).m_nStatus = CellState::Erasing;
    level.rules->CheckErase();
    EXPECT_EQ(level.Picture(), "x 2 x x / 1 * 1 1");
    EXPECT_EQ(level.At(1, 1).m_nColor, 1) << "the claimed element is left to its break";
}

TEST(Match, OverTheWholeBoard)
{
    const BoardCase cases[] = {
        {"a line follows its shape", "1 2 / 1 2 / 1 2 / 1 x", "| * / * * / * * / * x"},
        {"a falling cell waits to land", "1 1 1m", "1 1 1"},
        {"and so does the rest of its run", "1 1 1 1m", "1 1 1 1"},
        {"but not a run beside it", "1 1 1 / x 1m x", "* * * / x 1 x"},
        {"a time bomb anchors no special", "1T 1 1 1", "* - * *"},
        {"an overlap makes no second special", "1 1 1 1 / x x 1 1", "- * * * / x x * *"},
        {"chocolate hides its element", "1 1 C1", "1 1 C"},
    };
    for (const BoardCase& test : cases) {
        FakeLevel level(test.before);
        level.rules->CheckAndHandleDropErase();
        EXPECT_EQ(level.Picture(), test.after) << test.why;
    }
}

TEST(Match, ASlimedCellIsHitOnce)
{
    FakeLevel level("1 1s 1");
    EXPECT_EQ(level.rules->CheckAndHandleDropErase(), 1);
    EXPECT_EQ(level.Picture(), "* 1 *");
}

TEST(Match, TheReadyTestReportsOnlyWhatTheCollectionRecords)
{
    // Three 1T in a line are ready but four in a square are not: a square needs a cell that can
    // hold its special, and a time bomb cannot, while a line of three makes none.
    const struct {
        const char* board;
        bool ready;
    } cases[] = {
        {"1 1 1", true},          {"1 1L 1", true},   {"1T 1T 1T", true}, {"1 1 / 1 1T", true},
        {"1T 1T / 1T 1T", false}, {"1P 1 1P", false}, {"1n 1 1n", false}, {"1 K1 1", false},
    };
    for (const auto& test : cases) {
        FakeLevel level(test.board);
        EXPECT_EQ(level.rules->CheckHaveSomeElementCanErase(), test.ready) << test.board;
        EXPECT_EQ(level.rules->CheckAndHandleDropErase() > 0, test.ready) << test.board;
    }
}

TEST(Match, TheInitialFillIsJudgedWithoutSprites)
{
    // Normal means no match yet and a swap that makes one: here swapping the first two cells gives
    // 2 1 1 1. The second board already has three alike, and the third has no such swap.
    EXPECT_TRUE(FakeLevel("1n 2n 1n 1n").rules->CheckIfNormalStatus());
    EXPECT_FALSE(FakeLevel("1n 2n 1n 1n 1n").rules->CheckIfNormalStatus());
    EXPECT_FALSE(FakeLevel("1n 2n 1n 2n").rules->CheckIfNormalStatus());
}

TEST(Match, HitsTheObstaclesBesideFreeCells)
{
    FakeLevel level("C xF xR C / 1 1 1 1L / H xP K C");
    level.rules->CheckEraseAtSomeIndex(9);
    // The run lies in cells 9 to 12. Its first two cells hit 0, 1, 18 and 19; the C cells at 3 and
    // 21 lie beside the locked 1L and are spared.
    EXPECT_THAT(level.sideHits, ElementsAre(Key(0), Key(1), Key(18), Key(19)));
}

TEST(Match, ConfiguredThreesReplaceTheBuiltInOnesAndSquaresAreOptional)
{
    FakeLevel level("1 1 1 / x 2 2 / x x 2");
    // The Plain entry takes the place of the built-in three, so the row of 1s stays and the 2s,
    // which fit the configured corner, go.
    level.eraseRules = {{SpecialKind::Butterfly, {}}, {SpecialKind::Plain, {{.Condition = {{0, 0}, {0, 1}, {1, 1}}}}}};
    level.Restart();
    level.rules->CheckAndHandleDropErase();
    EXPECT_EQ(level.Picture(), "1 1 1 / x * * / x x *");
}
