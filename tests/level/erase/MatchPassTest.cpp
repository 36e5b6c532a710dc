/*
 * Plays single matches and blasts on a painted board and checks when score, sounds and collected
 * targets change. PlayBlank comes first in each test, since it recolours the board and clears the
 * recorded events. Swap returns in the frame in which the swap takes effect, so checks placed
 * before a wait see the pass before its delayed breaks.
 */
#include "level/erase/EnergyBar.h"
#include "level/erase/EraseTest.h"
#include "level/flow/TopBar.h"

using MatchPassTest = EraseTest;

TEST_F(MatchPassTest, ThreeInARowBreakAfterAMomentAndFlyToTheirTarget)
{
    // A target of 10 stays out of reach of three elements, so the level is not won here.
    PlayBlank([](StageInfo& level) { level.Target.Value = {{kUnusedColor, 10}}; });
    Paint({{1, 0}, {1, 1}, {0, 2}});
    Swap({0, 2}, {1, 2});
    EXPECT_EQ(TimesHeard("sound/comb_1.mp3"), 1);
    EXPECT_EQ(State().m_nScore, 0);

    m_game.Wait(0.12);
    EXPECT_EQ(State().m_nScore, 30);
    EXPECT_EQ(State().m_nFlyingNum, 3);
    Settle();
    EXPECT_EQ(Collected(kUnusedColor), 3);
}

TEST_F(MatchPassTest, FourInARowLeaveARocketThatDoesNotGoOffAndAllFourCount)
{
    PlayBlank([](StageInfo& level) { level.Target.Value = {{kUnusedColor, 10}}; });
    Paint({{1, 0}, {1, 1}, {0, 2}, {1, 3}});
    Swap({0, 2}, {1, 2});
    // Unlike a plain three, this match scores in the very frame of the swap.
    EXPECT_EQ(State().m_nScore, 30);
    EXPECT_EQ(TimesHeard("sound/GenerateSpecial.mp3"), 1);
    EXPECT_EQ(TimesHeard("sound/comb_1.mp3"), 0);
    EXPECT_EQ(Shown("Element_line_1_*"), 2); // The other is the energy bar's.
    EXPECT_EQ(State().m_nSpecialFireNum, 0);
    Settle();
    EXPECT_EQ(Collected(kUnusedColor), 4);
}

TEST_F(MatchPassTest, AColourBallSurvivesABlastButItsIceDoesNot)
{
    // Cells are stored row by row, nine to a row, so this is cell (7, 5).
    PlayBlank([](StageInfo& level) { SetLayers(level.InitScene[7 * 9 + 5], {BlockType::Ice}); });
    PutSpecial({7, 5}, SpecialKind::ColorBall);
    PutSpecial({7, 1}, SpecialKind::Line);
    Fire({7, 1});
    Settle();
    EXPECT_EQ(Cell(7, 5).m_nSpecialKind, SpecialKind::ColorBall);
    EXPECT_EQ(CellsWith(BlockType::Ice), 0);
}

TEST_F(MatchPassTest, BreaksAndMotesAfterTheTopBarHasGoneStillCount)
{
    PlayBlank([](StageInfo& level) {
        level.Target.Value = {{kUnusedColor, 10}};
        level.PowerValue = 10;
    });
    Paint({{7, 4}});
    PutSpecial({7, 1}, SpecialKind::Line);
    Fire({7, 1});
    Get<TopBar>().Remove();
    Get<EnergyBar>().RemoveWaves();
    m_game.Wait(0.3);
    // The rocket clears its whole row: 9 cells at 10 points each.
    EXPECT_EQ(State().m_nScore, 90);
    EXPECT_EQ(Collected(kUnusedColor), 1);
    m_game.Wait(4);
    EXPECT_EQ(TimesHeard("sound/Gemstone_PixieGem_Create.mp3"), 0);
}

TEST_F(MatchPassTest, ASecondPassSoundsHigherAndScoresMore)
{
    PlayBlank();
    // The upper three meet in row 2 once the lower three have gone from under one of them.
    Paint({{2, 0}, {2, 1}, {1, 2}, {3, 2}, {3, 3}, {4, 4}});
    // Completes row 3 in columns 2 to 4. As (3, 2) empties, column 2 drops by one and brings (1,
    // 2) to (2, 2), beside (2, 0) and (2, 1).
    Swap({4, 4}, {3, 4});
    ASSERT_TRUE(m_game.WaitUntil([] { return State().m_nContinusEraseNum == 2; }, 3));
    EXPECT_EQ(State().m_nScore, 30);
    EXPECT_EQ(TimesHeard("sound/comb_2.mp3"), 1);
    m_game.Wait(0.12);
    // Three breaks at 10 in the first pass, then three at 15 in the second.
    EXPECT_EQ(State().m_nScore, 30 + 45);
}
