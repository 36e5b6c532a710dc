/*
 * Plays levels to their end and checks which panel follows and what is stored: victory with its
 * bonus for unspent moves, the continue offer, failure, a board with no move left, and portals. A
 * test edits a fixture, brings the end about with Win, dev::SetStepsLeft or a real swap, and waits
 * for the panel by name. Lives, coins, failures and the reached stage are kept in the status
 * object, outside the round, so tests note them beforehand or set them to known values. Whatever
 * needs the round's State is read while the level still stands, since its layer goes away soon
 * after the victory panel comes.
 */
#include "FlowTest.h"
#include "data/CConfigFileMgr.h"
#include "data/records/Items.h"
#include "level/ActionLock.h"
#include "level/erase/StepFlights.h"
#include "level/flow/LevelExit.h"
#include "level/flow/RoundReferee.h"
#include "level/flow/StarBar.h"
#include "level/flow/Victory.h"
#include "ui/Tags.h"
#include "ui/routes/LevelRoutes.h"

#include <random>

using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

namespace {

constexpr int kPortalStart = 50;
constexpr const char* kSkipHint = "GameLayer/Game_Txt_TapToSkip.png";
constexpr const char* kStuckTip = "GameLayer/Game_Tips_NoMoreMoves.png";
constexpr const char* kGiveUp = "GameLayer/Game_Leave_Giveup_0.png";
constexpr const char* kPlayOn = "GameLayer/Game_Leave_Playon_0.png";
constexpr const char* kWandButton = "GameLayer/Game_BoostersIcon_MagicWand.png";
/// Where the top bar has its boosters.
constexpr int kBoosterStage = 26;
constexpr int kFixtureColumns = 7;

/// One column of the fixture: a special over four locked gems, which no swap can move.
void SpecialOverLocks(StageInfo& level, int kind)
{
    // Default cells wipe the fixture's own layout first, so that the column built below is all
    // there is to play with.
    std::ranges::fill(level.InitScene, BlankDes{});
    for (int row = 0; row < 5; ++row) {
        // Cells are stored row by row, so a multiple of the width stays in column 0: row 3 is
        // index 21.
        BlankDes& cell = level.InitScene[row * kFixtureColumns];
        cell.m_nExist = CellExist::Open;
        // Colours alternate 2, 3, 2, 3, 2, so the column holds no match from the start.
        cell.m_nColor = row % 2 == 0 ? 2 : 3;
        if (row > 0)
            SetLayers(cell, {BlockType::Lock});
    }
    level.InitScene[0].m_nSpecialKind = kind;
    level.InitScene[0].m_nDirection = LineDirection::Column;
    level.DropPoints = {{0, 0}};
}

/// Gives a map stage other levels for as long as it lives.
class ScopedPortal {
public:
    ScopedPortal(int mapStage, std::vector<int> levels)
        : m_levels(CConfigFileMgr::instance()->MapStages.at(mapStage).RelateIDs),
          m_shipped(std::exchange(m_levels, std::move(levels)))
    {
    }
    // Runs as well when a failed assertion leaves the test early, so the shared stage table gets
    // its own levels back for the tests that follow.
    ~ScopedPortal() { m_levels = m_shipped; }
    ScopedPortal(const ScopedPortal&) = delete;
    ScopedPortal& operator=(const ScopedPortal&) = delete;

private:
    // Must stay declared before m_shipped: members are initialised in this order, and the exchange
    // that fills m_shipped already works through this reference.
    std::vector<int>& m_levels;
    std::vector<int> m_shipped;
};

class Ending : public FlowTest {
protected:
    /// Answers the continue offer as its panel would.
    void AnswerContinue(bool accepted, int kind = 0)
    {
        ASSERT_TRUE(Await("RecoverLayer"));
        // The panel goes first because the answer comes from here and not from its buttons, and it
        // would otherwise stay on screen.
        engine::RunningScene().RemoveChildByTag(ui::kTagContinuePanel);
        routes::NotifyContinue(accepted, kind);
    }

    /// Plays `stage` until its last move is spent, turns the continue down and waits for the failure panel.
    void LoseStage(int stage)
    {
        EnterStage(stage);
        dev::SetStepsLeft(0);
        // Stands in for a first move, which nobody makes here.
        State().m_bBeginOperate = true;
        AnswerContinue(false);
        // A failed ASSERT returns from this helper only, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(Await("GameFailureLayer"));
    }
};

TEST_F(Ending, VictorySpendsTheMovesLeftAndStoresTheResultOnce)
{
    Play("plain");
    const int coins = GameStatus().GetMoney();
    MakeFirstMatch();
    Settle();
    EXPECT_EQ(GameStatus().m_nHealth, 4);
    Get<StarBar>().AddScore(3000);
    Win(3);

    ASSERT_TRUE(Await("GameVictoryLayer"));
    // Copied now, because a second later the game layer is gone and the stored high score has to
    // be compared with something.
    const int score = State().m_nScore;
    EXPECT_EQ(State().m_nLeftStep, 0);
    EXPECT_GE(score, 3300);
    EXPECT_EQ(GameStatus().GetMoney(), coins + State().m_nCollectMoney);
    m_game.Wait(1);
    EXPECT_EQ(GameLayer::p_sGameLayer, nullptr);
    EXPECT_EQ(GameLayer::m_pRuleController, nullptr);
    EXPECT_EQ(GameStatus().GetReachStage(), dev::kFixtureStage + 1);
    EXPECT_EQ(GameStatus().GetRecordData(dev::kFixtureStage)->HighScore, score);
    EXPECT_EQ(GameStatus().GetStarNumber(dev::kFixtureStage), 3);
    // The first match took a life, 5 to 4, and the victory gives it back.
    EXPECT_EQ(GameStatus().m_nHealth, 5);
}

TEST_F(Ending, ABonusBlastThatLeavesNothingToFallStillEndsInVictory)
{
    // Without drop points nothing comes into the top row once a row blast has emptied it.
    // Each special goes off once: the row blast, then the step erase's own burst and one special for each move.
    for (const auto& [movesLeft, fires] : {std::pair{0, 1}, std::pair{2, 4}}) {
        SCOPED_TRACE(movesLeft);
        Play("plain", [](StageInfo& level) {
            level.DropPoints.clear();
            // Index 4 in a layout seven wide is row 0, column 4, so the row blast clears the top
            // row.
            level.InitScene[4].m_nSpecialKind = SpecialKind::Line;
            level.InitScene[4].m_nDirection = LineDirection::Row;
        });
        Win(movesLeft);

        ASSERT_TRUE(Await("GameVictoryLayer", 30)) << dev::BoardText();
        EXPECT_EQ(State().m_nLeftStep, 0);
        for (int col = 0; col < Board().GetYLineNum(); ++col)
            EXPECT_FALSE(Cell(0, col).HasSprite()) << col;
        // With two moves left that is 1 + 1 + 2 = 4, and with none just the row blast.
        EXPECT_EQ(State().m_nSpecialFireNum, fires);
        EXPECT_EQ(GameStatus().GetRecordData(dev::kFixtureStage)->HighScore, State().m_nScore);
        // Gives the finished level time to leave before the next pass starts its own.
        m_game.Wait(1);
    }
}

TEST_F(Ending, ABonusThatFindsNoElementToTurnGoesOnToVictoryWithItsMovesLeft)
{
    // One row, which its row rocket at its end empties, and nothing comes in to take the moves left.
    Play("plain", [](StageInfo& level) {
        // No two neighbours share a colour, so nothing matches before the rocket fires.
        constexpr std::array kRow{2, 1, 3, 4, 5, 1, 2};
        level.DropPoints.clear();
        // The last seven cells are the bottom row; all cells before them become holes.
        const std::size_t first = level.InitScene.size() - kRow.size();
        for (std::size_t index = 0; index < first; ++index)
            level.InitScene[index].m_nExist = CellExist::Hole;
        for (std::size_t col = 0; col < kRow.size(); ++col)
            level.InitScene[first + col].m_nColor = kRow[col];
        level.InitScene.back().m_nSpecialKind = SpecialKind::Line;
        level.InitScene.back().m_nDirection = LineDirection::Row;
    });
    Win(2);

    ASSERT_TRUE(Await("GameVictoryLayer", 30)) << dev::BoardText();
    EXPECT_FALSE(State().m_bSkipPressed);
    // The blast emptied the row, so no element was left to take a move, and both stay unspent
    // instead of holding up the victory.
    EXPECT_EQ(State().m_nLeftStep, 2);
    EXPECT_TRUE(std::ranges::none_of(Board().getBlankInfo(), &BlankDes::HasSprite));
    m_game.Wait(1);
}

TEST_F(Ending, ABonusThatTurnsTheLastUncoveredElementsStillGoesOnToVictory)
{
    // Three plain elements under covers and six beside them, with nothing to fall in: the bonus's blasts break a
    // cover while its stars are still on their way, and once no uncovered element is left, its moves are not spent.
    Play("plain", [](StageInfo& level) {
        constexpr int kWidth = 7;
        constexpr std::array kColours{2, 3, 4, 2, 3, 2, 5, 2, 5};
        level.DropPoints.clear();
        for (std::size_t index = 0; index < level.InitScene.size(); ++index) {
            BlankDes& cell = level.InitScene[index];
            // Index 9 gives row 1 and column 2, which lies inside the 3 by 3 corner and takes
            // kColours[1 * 3 + 2], colour 2. Cells beyond that corner become holes.
            const int row = static_cast<int>(index) / kWidth;
            const int col = static_cast<int>(index) % kWidth;
            if (row > 2 || col > 2) {
                cell.m_nExist = CellExist::Hole;
                continue;
            }
            cell.m_nColor = kColours[static_cast<std::size_t>(row * 3 + col)];
            if (row == 0)
                SetLayers(cell, {BlockType::BeeCover});
        }
    });
    // More moves than the nine elements can take, so the bonus is sure to run out of elements
    // first.
    Win(20);

    ASSERT_TRUE(Await("GameVictoryLayer", 30)) << dev::BoardText();
    EXPECT_FALSE(State().m_bSkipPressed);
}

TEST_F(Ending, EveryBonusWithMovesLeftGoesOnToVictoryWithoutATap)
{
    // Small boards of covers, ice, locks, chocolate and a few specials, half of them time levels, most with nothing
    // to fall in: stars may land on cells that blasts have emptied, blasts uncover elements while stars fly, and
    // steps end with no cascade. Moves are left unspent only when no plain element is left to turn.
    constexpr int kWidth = 7;
    // None stands here three times in ten, which leaves a fair share of the cells bare.
    constexpr std::array kLayers{
        BlockType::None, BlockType::None,      BlockType::None, BlockType::BeeCover,   BlockType::DoubleBeeCover,
        BlockType::Ice,  BlockType::DoubleIce, BlockType::Lock, BlockType::Chocolate1, BlockType::StatueCover};
    constexpr std::array kSpecials{SpecialKind::Line, SpecialKind::Line, SpecialKind::DoubleBomb,
                                   SpecialKind::TriangleBomb};
    for (unsigned seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        // Gives 0 to bound - 1. The generator's sequence is fixed by the standard and no library
        // distribution is used, so a seed draws the same numbers on every platform. The order of
        // the draws is part of each case: one more or one fewer changes all that follow for that
        // seed.
        const auto below = [&random](int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); };
        // One to four rows and one to seven columns, with drop points kept on about a quarter of
        // the boards.
        const int rows = 1 + below(4);
        const int cols = 1 + below(kWidth);
        const bool drops = below(4) == 0;
        const bool timed = seed % 2 == 0;
        Play("plain", [&](StageInfo& level) {
            level.TimeMode = timed ? 1 : 0;
            if (!drops)
                level.DropPoints.clear();
            CutPlainBoard(level, rows, cols, [&](BlankDes& cell) {
                cell.m_nColor = 1 + below(5);
                // A drawn None counts as false here, so the cell gets no layer at all.
                if (const int layer = kLayers[static_cast<std::size_t>(below(kLayers.size()))])
                    SetLayers(cell, {layer});
                if (below(8) == 0) {
                    cell.m_nSpecialKind = kSpecials[static_cast<std::size_t>(below(kSpecials.size()))];
                    cell.m_nDirection = below(2) == 0 ? LineDirection::Row : LineDirection::Column;
                }
            });
        });
        // A time level turns each ten seconds left into one special, and its clock runs only from the first move.
        const int specials = 1 + below(15);
        // For 3 specials a time level gets 21 to 30 seconds, so its clock is mostly caught in the
        // middle of a ten, while a level with moves gets just 3.
        Win(timed ? kSecondsPerStep * specials - below(kSecondsPerStep) : specials);
        State().m_bBeginOperate = timed;

        const bool won = Await("GameVictoryLayer", 60);
        EXPECT_TRUE(won) << dev::BoardText();
        EXPECT_FALSE(State().m_bSkipPressed);
        if (won && State().m_nLeftStep > 0) {
            // An element the bonus could still have turned: in an open cell, at rest, plain, of
            // colour 1 to 7 and under no cover. If moves are left over, not one such cell may
            // remain.
            const auto turnable = [](const BlankDes& cell) {
                return cell.Exists() && cell.IsAtRest() && !cell.IsSpecial() && cell.m_nColor >= 1 &&
                       cell.m_nColor <= 7 && cell.IsUncovered();
            };
            EXPECT_TRUE(std::ranges::none_of(Board().getBlankInfo(), turnable)) << dev::BoardText();
        }
        m_game.Wait(1);
    }
}

TEST_F(Ending, SkippingKeepsTheScoreAndFillsThePiggyBank)
{
    Play("plain");
    GameStatus().m_nPigStatus = 1;
    const int coins = GameStatus().GetMoney();
    const int saved = GameStatus().m_nPigMoney;
    Get<StarBar>().AddScore(700);
    Win(20);
    TapOn(kSkipHint);
    TapOn(kSkipHint);

    ASSERT_TRUE(Await("GameVictoryLayer"));
    constexpr int kFirstAwardAndMoves = 10 + 20;
    EXPECT_GE(GameStatus().GetMoney() - coins, kFirstAwardAndMoves);
    // Ten coins for the first award and one for each of the 20 moves make 30, and the piggy bank
    // takes four times that, 120.
    EXPECT_EQ(GameStatus().m_nPigMoney - saved, 4 * kFirstAwardAndMoves);
    EXPECT_GE(GameStatus().GetRecordData(dev::kFixtureStage)->HighScore, 700);
}

TEST_F(Ending, NewStarsAreCountedAgainstTheMapStage)
{
    constexpr int kPastPortal = kPortalStart + 4;
    // Two stars are already on record for this stage, so when the score earns three only the third
    // is new: 3 - 2 = 1.
    GameStatus().UpdateStageStarNum(kPastPortal, 2);
    PlayAsStage(kPastPortal);
    Get<StarBar>().AddScore(3000);
    Win();
    ASSERT_TRUE(Await("GameVictoryLayer"));
    EXPECT_EQ(GameStatus().m_nNewStarNum, 1);
}

TEST_F(Ending, ABoardThatStartsEmptyIsNotWonBeforeItHasTargets)
{
    Play("plain", [](StageInfo& level) { level.InitScene[0].m_nExist = CellExist::StartsEmpty; });
    EXPECT_FALSE(Get<RoundReferee>().IsWon());
}

TEST_F(Ending, EachContinueGivesMovesAndItsOwnGifts)
{
    using namespace SpecialKind;
    const struct {
        std::vector<int> specials;
        int hammers;
    } offers[] = {
        {{}, 0}, {{SquareBomb}, 0}, {{SquareBomb}, 1}, {{TriangleBomb, Butterfly}, 0}, {{TriangleBomb, ColorBall}, 0}};

    // The table's order is the offer's number, passed on by kind++: entry 2 is a square bomb with
    // a hammer, entry 3 a triangle bomb with a butterfly.
    for (int kind = 0; const auto& [specials, hammers] : offers) {
        Play("plain");
        const int before = GameStatus().GetItemNum(4);
        dev::SetStepsLeft(0);
        AnswerContinue(true, kind++);
        EXPECT_EQ(State().m_nLeftStep, 5);
        // Compared in any order, because where the gifts land is not part of the promise.
        EXPECT_THAT(Specials(), UnorderedElementsAreArray(specials));
        EXPECT_EQ(GameStatus().GetItemNum(4), before + hammers);
        Settle();
    }
}

TEST_F(Ending, AContinueWithoutRoomPlacesNoSpecials)
{
    Play("plain");
    dev::SetStepsLeft(0);
    ASSERT_TRUE(Await("RecoverLayer"));
    // Locked only once the offer is up, so the round itself runs undisturbed; offer 3 then has two
    // specials to place and finds no free cell.
    for (BlankDes& cell : Board().getBlankInfo())
        cell.m_nFixedBlockType = BlockType::Lock;
    AnswerContinue(true, 3);
    EXPECT_THAT(Specials(), IsEmpty());
}

TEST_F(Ending, ABombAtZeroBeatsMetTargetsUntilTheContinue)
{
    Play("bombs", [](StageInfo& level) {
        // One move does both things at once: it runs the bombs down to zero and meets the small
        // target.
        level.Bomb = 1;
        level.Target.Value = {{1, 1}};
    });
    MakeFirstMatch();
    ASSERT_TRUE(Await("RecoverLayer"));
    // Asks the referee again by hand, as if another erase had ended, to show that met targets do
    // not win while the offer stands.
    Get<RoundReferee>().ContinusEraseOver(true);
    m_game.Wait(3);
    EXPECT_EQ(TimesHeard("sound/LevelClear.mp3"), 0);

    AnswerContinue(true);
    // The continue sets the surviving bombs back to 5; cells without a bomb pass by the first half
    // of the condition. With the bombs reset, the win that was held back goes ahead.
    for (const BlankDes& cell : Board().getBlankInfo())
        EXPECT_TRUE(!cell.HasBlock(BlockType::TimeBomb) || cell.m_nCounter == 5);
    EXPECT_TRUE(Await("Word"));
}

TEST_F(Ending, TheClockRunsInRealSecondsFromTheFirstMoveAndStopsForTheDialog)
{
    Play("plain", [](StageInfo& level) {
        level.TimeMode = 2;
        level.Step = 75;
    });
    // Five seconds pass before any move, and the clock must still show all 75 seconds, 1:15.
    m_game.Wait(5);
    EXPECT_EQ(Shown("1:15"), 1);

    MakeFirstMatch();
    Settle();
    // Read after the cascade has settled, since the clock has been running from the match on. The
    // tolerance of one second covers a tick that falls just at either end of the wait.
    const int start = State().m_nLeftStep;
    m_game.Wait(10);
    EXPECT_NEAR(State().m_nLeftStep, start - 10, 1);

    routes::BackMainMenuCallBack();
    const int stopped = State().m_nLeftStep;
    m_game.Wait(5);
    EXPECT_EQ(State().m_nLeftStep, stopped);

    TapOn(kPlayOn);
    // Leaves one second on the clock; it has to run out before the offer comes, and the accepted
    // continue then gives 30 seconds.
    dev::SetStepsLeft(1);
    AnswerContinue(true);
    EXPECT_EQ(Shown("0:30"), 1);
}

TEST_F(Ending, TheFirstMoveCreditsRecoveredLivesBeforeItTakesOne)
{
    // Lives come back first, up to five, and then the move takes one. From 3 lives after 100
    // seconds nothing has come back, so 2 remain and the clock runs on. After 2000 seconds 2 lives
    // become 3 and then 2 again. After 20000 seconds 4 lives fill up to 5, never more, and 4 are
    // left.
    const struct {
        int lives;
        int secondsSinceRecovery;
        int after;
        bool clockRestarts;
    } cases[] = {{5, 100, 4, true}, {3, 100, 2, false}, {3, 4000, 4, true}, {2, 2000, 2, true}, {4, 20000, 4, true}};

    Play("plain");
    State().m_bBeginOperate = true;
    CGameStatusMgr& status = GameStatus();
    for (const auto& [lives, since, after, restarts] : cases) {
        status.SaveCurrentHealth(lives);
        status.SaveHealthRecoverTime(status.GetTime() - since);
        Get<LevelExit>().CheckAndHandleDeduceHealth();
        EXPECT_EQ(status.m_nHealth, after) << lives << " " << since;
        EXPECT_EQ(status.m_nHealthRecoverTime == status.GetTime(), restarts) << lives << " " << since;
    }
    // The last case left 4 lives, and with unlimited health a further call must not change that.
    status.m_bUnlimitedHealthOn = true;
    Get<LevelExit>().CheckAndHandleDeduceHealth();
    EXPECT_EQ(status.m_nHealth, 4);
}

TEST_F(Ending, ABoardThatNothingCanOpenEndsTheAttemptAtNoCost)
{
    // Sealed by the first move, which takes the attempt's life, or from the start by the designer's layout, where the
    // clock of a time level has not begun to run.
    const struct {
        const char* name;
        bool afterAMove;
        bool timed;
    } cases[] = {{"after a move", true, false}, {"before any move", false, false}, {"on a time level", false, true}};
    for (const auto& [name, afterAMove, timed] : cases) {
        SCOPED_TRACE(name);
        dev::SetLives(5);
        CGameStatusMgr& status = GameStatus();
        const int failures = status.GetStageFailure(dev::kFixtureStage);
        const int newestFailures = status.m_nNewestLevelFailureTimes;
        Play("sealed_row", [&](StageInfo& level) {
            if (!afterAMove)
                level.InitScene[7 + 1].m_nExist = CellExist::Hole;
            level.TimeMode = timed ? 1 : 0;
        });
        if (afterAMove) {
            dev::SwapCells(m_game, {0, 1}, {1, 1});
            // The life must really be taken before the board sticks, or the 5 checked further down
            // would not show that it was given back.
            ASSERT_TRUE(m_game.WaitUntil([&] { return status.m_nHealth == 4; }, 1));
        }
        ASSERT_TRUE(Await(kStuckTip, 30)) << dev::BoardText();
        EXPECT_TRUE(State().m_bGameOver);
        EXPECT_EQ(status.m_nHealth, 5);
        // Leaves time for a continue offer or a failure panel that would come late, and then
        // checks that the attempt was not counted as a failure either.
        m_game.Wait(5);
        EXPECT_EQ(Shown("RecoverLayer"), 0);
        EXPECT_EQ(Shown("GameFailureLayer"), 0);
        EXPECT_EQ(status.GetStageFailure(dev::kFixtureStage), failures);
        EXPECT_EQ(status.m_nNewestLevelFailureTimes, newestFailures);

        // Leaving now would ask whether to give up a life that the attempt no longer holds.
        routes::BackMainMenuCallBack();
        EXPECT_EQ(Shown(kGiveUp), 0);
        TapOn(kStuckTip);
        ASSERT_TRUE(Await("ChooseItemLayer"));
        EXPECT_EQ(status.m_nHealth, 5);
    }
}

TEST_F(Ending, ABoardSealedByTheLastMoveLosesTheLevelWithNoContinueToBuy)
{
    // The move that seals the board also spends the last move, or runs a time bomb down on an island of its own.
    const struct {
        const char* name;
        std::function<void(StageInfo&)> edit;
    } cases[] = {
        {"the last move", [](StageInfo& level) { level.Step = 1; }},
        {"a time bomb",
         [](StageInfo& level) {
             level.Bomb = 1;
             // Row 3, column 4 is index 25. It is opened on its own, so the bomb's countdown
             // reaches zero on the very move that seals the row.
             BlankDes& island = level.InitScene[3 * kFixtureColumns + 4];
             island.m_nExist = CellExist::Open;
             island.m_nColor = 5;
             SetLayers(island, {BlockType::TimeBomb});
         }},
    };
    for (const auto& [name, edit] : cases) {
        SCOPED_TRACE(name);
        dev::SetLives(5);
        CGameStatusMgr& status = GameStatus();
        const int failures = status.GetStageFailure(dev::kFixtureStage);
        Play("sealed_row", edit);
        dev::SwapCells(m_game, {0, 1}, {1, 1});
        ASSERT_TRUE(Await("GameFailureLayer", 30)) << dev::BoardText();
        EXPECT_EQ(Shown("RecoverLayer"), 0);
        EXPECT_EQ(Shown(kStuckTip), 0);
        // Unlike a board that sticks with moves to spare, this is an ordinary loss: the life stays
        // spent and one failure is counted.
        EXPECT_EQ(status.m_nHealth, 4);
        EXPECT_EQ(status.GetStageFailure(dev::kFixtureStage), failures + 1);
    }
}

TEST_F(Ending, ASpecialThatASecondTapSetsOffKeepsTheBoardInPlay)
{
    for (const int kind : {SpecialKind::Line, SpecialKind::SquareBomb, SpecialKind::ColorBall}) {
        SCOPED_TRACE(kind);
        Play("sealed_row", [kind](StageInfo& level) { SpecialOverLocks(level, kind); });
        // Long enough for the idle hint to have looked for a move several times.
        m_game.Wait(8);
        EXPECT_EQ(Shown(kStuckTip), 0) << dev::BoardText();
        EXPECT_FALSE(State().m_bBoardSealed);
        const int moves = State().m_nLeftStep;
        // The first tap picks the special, the second fires it and costs one move, so a board
        // without any swap still has something to play.
        TapCell(0, 0);
        TapCell(0, 0);
        EXPECT_EQ(State().m_nLeftStep, moves - 1) << dev::BoardText();
        m_game.Wait(3);
    }
}

TEST_F(Ending, FromTheDecisionOnAStuckBoardTakesNoInput)
{
    // The hammer would break the cover, and so open a move; the pause panel's Leave would cost the life.
    const struct {
        const char* name;
        std::function<void()> give;
    } inputs[] = {{"a hammer on the cover",
                   [this] {
                       TapOn(kWandButton);
                       TapCell(2, 1);
                   }},
                  {"the back key", [this] { m_game.PressBack(); }}};
    for (const auto& [name, give] : inputs) {
        SCOPED_TRACE(name);
        PlayAsStage(kBoosterStage, FixtureLevel("sealed_row"));
        CGameStatusMgr& status = GameStatus();
        status.AddItem(BoosterMagicWand, 3 - status.GetItemNum(BoosterMagicWand));
        dev::SwapCells(m_game, {0, 1}, {1, 1});
        // The input has to fall between two moments: the board is already judged sealed, but the
        // tip is not up yet. The check after this one confirms that the gap was hit.
        ASSERT_TRUE(m_game.WaitUntil([] { return State().m_bBoardSealed; }, 10)) << dev::BoardText();
        ASSERT_EQ(Shown(kStuckTip), 0) << "the tip comes at the next look at the result";
        give();
        ASSERT_TRUE(Await(kStuckTip, 5));
        // The hammer was neither armed nor spent, no pause panel opened, and the cover is still
        // there, so no new move can have come about behind the decision.
        EXPECT_EQ(status.GetItemNum(BoosterMagicWand), 3);
        EXPECT_EQ(Shown("BoosterMagicWand"), 0);
        EXPECT_EQ(Shown("PauseLayer"), 0);
        EXPECT_EQ(Cell(2, 1).m_nFixedBlockType, BlockType::BeeCover);
    }
}

TEST_F(Ending, ABoardIsJudgedOnlyOnceNothingHoldsItsLock)
{
    Play("sealed_row");
    dev::SwapCells(m_game, {0, 1}, {1, 1});
    // Any node can hold the lock. This one does nothing else and belongs to the level's layer.
    engine::Node& holder = Level().Layer().Add<engine::Node>();
    Get<ActionLock>().Take(holder);
    m_game.Wait(5);
    // Five seconds are enough for the cascade to end, so it is the lock alone that delays the
    // verdict; once released, the tip follows.
    EXPECT_FALSE(State().m_bBoardSealed) << dev::BoardText();
    EXPECT_EQ(Shown(kStuckTip), 0);
    Get<ActionLock>().Release(holder);
    EXPECT_TRUE(Await(kStuckTip, 5)) << dev::BoardText();
}

TEST_F(Ending, TheBackKeyOnTheStuckTipActsAsATapOnIt)
{
    Play("sealed_row");
    dev::SwapCells(m_game, {0, 1}, {1, 1});
    ASSERT_TRUE(Await(kStuckTip, 30)) << dev::BoardText();
    // With the tip on screen the key leaves the level by the same way as a tap, instead of opening
    // the pause panel.
    m_game.PressBack();
    EXPECT_TRUE(Await("ChooseItemLayer", 5));
    EXPECT_EQ(Shown("PauseLayer"), 0);
    EXPECT_EQ(Shown(kStuckTip), 0);
}

TEST_F(Ending, APanelOpenedAsTheBoardSticksKeepsItsButtonsAndTheTipWaitsForIt)
{
    // Each is opened while the sealing move still cascades, and closed by its own button.
    const struct {
        const char* name;
        const char* panel;
        std::function<void()> open;
        const char* close;
    } panels[] = {
        {"the pause panel", "PauseLayer", [this] { m_game.PressBack(); }, "PauseLayer/Game_Pause_Close_0.png"},
        {"a booster's purchase", "BuyItemLayer", [this] { TapOn(kWandButton); }, "BuyItem/BuyBooster_Close_0.png"},
        {"the question whether to give up", kGiveUp, [] { routes::BackMainMenuCallBack(); }, kPlayOn},
    };
    for (const auto& [name, panel, open, close] : panels) {
        SCOPED_TRACE(name);
        dev::SetLives(5);
        PlayAsStage(kBoosterStage, FixtureLevel("sealed_row"));
        CGameStatusMgr& status = GameStatus();
        // Adding the negative of the stock empties it, so the hammer's button opens the purchase
        // panel and does not arm.
        status.AddItem(BoosterMagicWand, -status.GetItemNum(BoosterMagicWand));
        // Lifts the reached stage to where the hammer becomes available; the maximum keeps it from
        // ever being lowered.
        status.m_nReachStage = std::max(status.m_nReachStage, status.GetItemOpenLevelInfo(BoosterMagicWand));
        dev::SwapCells(m_game, {0, 1}, {1, 1});
        // Called straight after the swap, with no wait between, because the panel has to be open
        // before the cascade ends and the board is judged.
        open();
        ASSERT_EQ(Shown(panel), 1);
        ASSERT_TRUE(m_game.WaitUntil([] { return State().m_bGameOver; }, 10)) << dev::BoardText();
        m_game.Wait(2);
        // The round is over and the life is back already, but the tip holds off while the panel is
        // open and must come within two seconds of its closing.
        EXPECT_EQ(Shown(kStuckTip), 0);
        EXPECT_EQ(status.m_nHealth, 5);

        TapOn(close);
        ASSERT_TRUE(Await(kStuckTip, 2));
        EXPECT_EQ(Shown(panel), 0);
        TapOn(kStuckTip);
        ASSERT_TRUE(Await("ChooseItemLayer", 5));
        EXPECT_EQ(Shown("PauseLayer"), 0);
        EXPECT_EQ(status.m_nHealth, 5);
    }
}

TEST_F(Ending, LeavingABoardThatStuckUnderAPanelCostsNothing)
{
    const struct {
        const char* name;
        std::function<void()> open;
        const char* leave;
    } ways[] = {{"the pause panel's Leave", [this] { m_game.PressBack(); }, "PauseLayer/Game_Pause_Leave_0.png"},
                {"giving up", [] { routes::BackMainMenuCallBack(); }, kGiveUp}};
    for (const auto& [name, open, leave] : ways) {
        SCOPED_TRACE(name);
        dev::SetLives(5);
        CGameStatusMgr& status = GameStatus();
        const int failures = status.GetStageFailure(dev::kFixtureStage);
        Play("sealed_row");
        dev::SwapCells(m_game, {0, 1}, {1, 1});
        open();
        // Leave is tapped only after the round has ended beneath the panel; before that, leaving
        // would cost the life like any other retreat.
        ASSERT_TRUE(m_game.WaitUntil([] { return State().m_bGameOver; }, 10)) << dev::BoardText();
        TapOn(leave);
        ASSERT_TRUE(Await("LoadingLayer", 5));
        m_game.Wait(2);
        // Leaving goes straight to loading: neither the tip nor a failure panel may come up on the
        // way out.
        EXPECT_EQ(Shown(kStuckTip), 0);
        EXPECT_EQ(Shown("GameFailureLayer"), 0);
        EXPECT_EQ(status.m_nHealth, 5);
        EXPECT_EQ(status.GetStageFailure(dev::kFixtureStage), failures);
    }
}

TEST_F(Ending, GivingUpDuringTheWinningCascadeOnlyFails)
{
    // A target that the first match meets, so the win is already on its way when the player gives
    // up.
    Play("plain", [](StageInfo& level) { level.Target.Value = {{1, 1}}; });
    MakeFirstMatch();
    routes::BackMainMenuCallBack();
    TapOn(kGiveUp);
    // Long enough for the cascade and a victory to show themselves. The failure must stand alone,
    // and the reached stage must not move on.
    m_game.Wait(15);
    EXPECT_EQ(Shown("GameFailureLayer"), 1);
    EXPECT_EQ(GameStatus().GetReachStage(), dev::kFixtureStage);
}

TEST_F(Ending, APortalLevelCreditsItsCoinsOnceAndLeadsToTheNext)
{
    EnterStage(kPortalStart);
    const int coins = GameStatus().GetMoney();
    Win();
    // A portal level goes from the unlock tip directly to the panel of the next level.
    ASSERT_TRUE(Await("ChooseItemLayer/Game_OpenPortal_TipsUnlock.png"));
    ASSERT_TRUE(Await("ChooseItemLayer"));
    EXPECT_EQ(GameStatus().GetMoney(), coins + State().m_nCollectMoney);
    EXPECT_EQ(GameStatus().GetReachStage(), kPortalStart + 1);
}

TEST_F(Ending, LosingAPortalsThirdLevelClosesItsLocks)
{
    ASSERT_NO_FATAL_FAILURE(LoseStage(kPortalStart + 2));
    // The third level is 52, with 50 and 51 passed before it, so two locks close and the player is
    // put back to 50.
    EXPECT_EQ(TimesHeard("sound/New/SpaceLockBanner_Relock.mp3"), 2);
    EXPECT_EQ(GameStatus().GetReachStage(), kPortalStart);
    EXPECT_EQ(GameStatus().GetCurrentStage(), kPortalStart);
}

TEST_F(Ending, ALevelListedTwiceInAPortalStandsAtItsLaterPlace)
{
    // Level 50 stands at places 0 and 1. Counted from the later one, a single lock lies before it
    // and one relock is heard; from the first there would be none.
    const ScopedPortal portal(kPortalStart, {kPortalStart, kPortalStart, kPortalStart + 2});
    ASSERT_NO_FATAL_FAILURE(LoseStage(kPortalStart));
    EXPECT_EQ(TimesHeard("sound/New/SpaceLockBanner_Relock.mp3"), 1);
    EXPECT_EQ(GameStatus().GetReachStage(), kPortalStart);
}

TEST_F(Ending, AnOldLevelEndsInVictoryWhileAPortalIsHalfOpen)
{
    // Reaching 51 means that one of the portal's levels is passed, so the portal is under way
    // while level 12 is played again.
    dev::SetReachStage(kPortalStart + 1);
    EnterStage(12);
    Win();
    EXPECT_TRUE(Await("GameVictoryLayer"));
}

TEST_F(Ending, TheEditorsPreviewStoresNothingAndOpensNoPanel)
{
    GameStatus().m_nRunMode = RunModeLevelEditor;
    Play("plain");
    Win(2);
    m_game.Wait(20);
    // The bonus still spends the moves in the editor's preview, but the victory sequence with its
    // skip hint and panel never begins.
    EXPECT_EQ(State().m_nLeftStep, 0);
    EXPECT_EQ(Shown(kSkipHint), 0);
    EXPECT_FALSE(Get<Victory>().HasBegun());

    Play("plain");
    dev::SetStepsLeft(0);
    // A lost preview ends with its own notice, and no continue is offered.
    EXPECT_TRUE(Await("Fail"));
    EXPECT_EQ(Shown("RecoverLayer"), 0);
}

} // namespace
