/*
 * Plays drags and taps on a FakeLevel written as text, then compares the calls the rules made, in
 * order, with the expected ones, and often the picture of the cells as well. A slash starts a new
 * row, a dot is an empty cell, and an asterisk in a result is an erased one. The swap is made or
 * refused during the move itself, but matches are erased only by CheckErase, which a test has to
 * call itself. The last test needs no level and checks Walls alone.
 */
#include "rules/FakeLevel.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Swap, DraggingTheFirstCellToTheRight)
{
    const struct {
        const char* why;
        const char* before;
        // An empty list is not the same as a refusal: the drag gets no answer at all, as from a
        // lock, slime or a hole.
        std::vector<std::string> calls;
        // State marks do not come back in the picture: 1 2 1m 1 is read as 1 2 1 1.
        const char* after;
    } cases[] = {
        {"makes three", "1 2 1 1", {"swap"}, "2 * * *"},
        {"the other element makes three", "1 2 / 2 x / 2 x", {"swap"}, "* 1 / * x / * x"},
        {"no match", "1 2 1 2", {"refuse"}, "1 2 1 2"},
        {"the cell left behind does not count", "1 2 1 x", {"refuse"}, "1 2 1 x"},
        {"into an empty cell", "1 . 1 1", {"swap"}, ". * * *"},
        {"over ice", "1i 2i 1 1", {"swap"}, "2 * * *"},
        {"a locked element still matches", "1 2 1L 1", {"swap"}, "2 * * *"},
        {"a falling element does not", "1 2 1m 1", {"refuse"}, "1 2 1 1"},
        {"nor does a hidden one", "1 2 1P 1", {"refuse"}, "1 2 1 1"},
        {"from a lock", "1L 2 1 1", {}, "1 2 1 1"},
        {"onto a lock", "1 2L 1 1", {}, "1 2 1 1"},
        {"from slime", "1s 2 1 1", {}, "1 2 1 1"},
        {"onto slime", "1 2s 1 1", {}, "1 2 1 1"},
        {"onto moon grass", "1 xG 1 1", {}, "1 x 1 1"},
        {"onto chocolate", "1 C 1 1", {}, "1 C 1 1"},
        {"from a hole", "# | 1", {}, "# | 1"},
        {"a special needs no match", "| 2", {"swap"}, "2 |"},
        {"a special leaves nothing behind", "| .", {"swap"}, ". |"},
        {"two specials", "| b", {"swap", "pair"}, "b |"},
        {"a colour ball", "o 2", {"swap", "pair"}, "2 o"},
        {"a colour ball and a key", "o K", {"refuse"}, "o K"},
        {"a colour ball and nothing", "o .", {"refuse"}, "o ."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.why);
        FakeLevel level(test.before);
        level.Drag({0, 0}, {0, 1});
        // Runs after refused drags too, where it must erase nothing. In the first row the drag
        // gives 2 1 1 1, and this step makes it 2 * * *.
        level.rules->CheckErase();
        EXPECT_EQ(level.calls, test.calls);
        EXPECT_EQ(level.Picture(), test.after);
    }
}

TEST(Swap, AnEmptiedCellKeepsNoElementAndDataTravelWithTheSprite)
{
    FakeLevel level("b1 .");
    // Set by hand on one cell only, so that the checks can tell whether it moved along or stayed
    // behind.
    level.At(0, 0).m_bFiredOnce = true;
    level.Drag({0, 0}, {0, 1});
    EXPECT_FALSE(level.At(0, 0).IsSpecial());
    EXPECT_EQ(level.At(0, 0).m_nColor, ElementColor::None);
    EXPECT_FALSE(level.At(0, 0).m_bFiredOnce);
    EXPECT_TRUE(level.At(0, 1).m_bFiredOnce);
    EXPECT_EQ(level.At(0, 1).m_pElementSprite->Tag(), 1);
}

TEST(Swap, TapsSelectMoveTheRingAndSwap)
{
    FakeLevel level("1 2 1 1");
    level.Tap({0, 3});
    EXPECT_EQ(level.highlighted, 3);
    // Cell 0 is no neighbour of cell 3, so the ring moves and nothing swaps; the second tap on a
    // plain element keeps it selected.
    level.Tap({0, 0});
    level.Tap({0, 0});
    EXPECT_EQ(level.highlighted, 0);
    EXPECT_THAT(level.calls, IsEmpty());

    level.Tap({0, 1});
    EXPECT_THAT(level.calls, ElementsAre("swap"));
    EXPECT_EQ(level.highlighted, kNoCell);
    EXPECT_FALSE(level.Press({0, 0})) << "the swap has not been checked yet";
    level.rules->CheckErase();
    EXPECT_EQ(level.Picture(), "2 * * *");
}

TEST(Swap, TapsSwapNothingIntoAHoleOrWhileBusy)
{
    for (const bool busy : {false, true}) {
        FakeLevel level(busy ? "| 2" : "| #");
        level.busy = busy;
        level.Tap({0, 0});
        level.Tap({0, 1});
        // Two taps in a row on this special would fire it, as the next test shows; the tap in
        // between has to break the pair.
        level.Tap({0, 0});
        EXPECT_THAT(level.calls, IsEmpty()) << "the last tap selects afresh, and does not fire";
    }
}

TEST(Swap, FiringByTapDropsTheSelection)
{
    FakeLevel level("| 2");
    level.Tap({0, 0});
    level.Tap({0, 0});
    level.Tap({0, 1});
    EXPECT_THAT(level.calls, ElementsAre("fire"));
    EXPECT_EQ(level.highlighted, 1);
}

TEST(Swap, WaitsForTheStartAndObeysWallsAndTheTutorial)
{
    // Without the wall this drag would make three, so the refusal can only come from key 11, which
    // stands between cells 1 and 0.
    FakeLevel level("1 2 1 1", {.Paddle = {{11, kWallValue}}});
    level.Drag({0, 0}, {0, 1});
    EXPECT_THAT(level.calls, ElementsAre("refuse"));

    level.guideCells = {2, 3};
    EXPECT_FALSE(level.Press({0, 0}));
    EXPECT_TRUE(level.Press({0, 2}));
    EXPECT_FALSE(level.rules->SetDataFlag(DataFlag::DropSelection)) << "a finger is down";
    level.Restart();
    EXPECT_FALSE(level.Press({0, 2}));
}

TEST(Swap, AFreeSwapWorksOnce)
{
    FakeLevel level("1 2");
    level.rules->SetDataFlag(DataFlag::FreeSwap, 1);
    level.Drag({0, 0}, {0, 1});
    // Has to come between the drags, since presses are turned down until the last swap is checked.
    level.rules->CheckErase();
    level.Drag({0, 0}, {0, 1});
    EXPECT_THAT(level.calls, ElementsAre("swap", "refuse"));
}

TEST(Swap, BoostersTakeTheTaps)
{
    FakeLevel level("K 2 / 1 C");
    level.rules->SetDataFlag(DataFlag::AimBooster, 0);
    // Neither setting 0 with nothing aimed nor aiming 4 adds a call; the tap on the key adds none
    // either.
    level.rules->SetDataFlag(DataFlag::AimBooster, 4);
    level.Tap({0, 0});
    level.Tap({1, 1});
    EXPECT_THAT(level.calls, ElementsAre("use 1 1")) << "the hammer spares a key and stays aimed";

    level.calls.clear();
    level.rules->SetDataFlag(DataFlag::AimBooster, 7);
    for (const BlankIndexDes cell : CellList{{0, 1}, {0, 1}, {1, 0}, {0, 1}})
        level.Tap(cell);
    // Aimed again for a single tap, so that setting 0 finds a choice half made and has to cancel
    // it.
    level.rules->SetDataFlag(DataFlag::AimBooster, 7);
    level.Tap({0, 1});
    level.rules->SetDataFlag(DataFlag::AimBooster, 0);
    EXPECT_THAT(level.calls, ElementsAre("restore 1", "use 9 1", "cancel 1"));
}

// With 9 cells a row, key 100 parts cell 10 from 19 below it, and 111 parts 11 from 10 on its
// left. From 19 to 11 one can go round by 10 or by 20: 100 closes the first way and 201 the
// second, so both together wall the diagonal. Keys 191 and 90 both lie on the way by 18, which
// leaves 19 to 9 open by 10.
TEST(Walls, ADiagonalIsWalledOnlyWhenBothWaysRoundAre)
{
    const struct {
        std::vector<int> keys;
        int a;
        int b;
        bool walled;
    } cases[] = {
        {{100}, 10, 19, true},     {{100}, 10, 11, false},     {{111}, 10, 11, true},
        {{100}, 19, 11, false},    {{100, 201}, 19, 11, true}, {{111, 110}, 19, 11, true},
        {{191, 90}, 19, 9, false}, {{191, 100}, 19, 9, true},  {{101, 90}, 19, 9, true},
    };
    for (const auto& test : cases) {
        std::map<int, int> paddles;
        for (const int key : test.keys)
            paddles[key] = kWallValue;
        const Walls walls(paddles, 9);
        EXPECT_EQ(walls.CheckHavePaddleBetweenTwoBlanks(test.a, test.b), test.walled) << test.a << " " << test.b;
        // A wall has no direction, so each pair is asked both ways round.
        EXPECT_EQ(walls.CheckHavePaddleBetweenTwoBlanks(test.b, test.a), test.walled) << test.b << " " << test.a;
    }
}
