/*
 * Plays rounds and reshuffles on drawn boards and checks the state they leave. FakeLevel keeps
 * what the tests read: the picture, the number of rounds ended, and a log of calls such as
 * "reshuffle", "sealed" and "fire". Some tests use a small board that shows one rule; others sweep
 * seeded random boards, and the last plays up to twenty hinted moves per level. The seed fixes
 * both the random board and the choices of the rules, so a failing case can be repeated from its
 * trace.
 */
#include "rules/FakeLevel.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <algorithm>
#include <random>
#include <sstream>

using testing::Contains;
using testing::IsEmpty;

namespace {

/// Ends a round in which nothing falls, by tapping the special in the first cell.
void PlayQuietRound(FakeLevel& level)
{
    // The boards passed in have a | in the first cell; the first tap selects it and the second
    // sets it off.
    level.Tap({0, 0});
    level.Tap({0, 0});
    level.rules->ContinueEraseOver();
    level.rules->ContinueEraseOver();
}

/// Whether a second tap on some cell sets its element off, as the player's taps would; the board is left as it was.
bool SomeTapFires(FakeLevel& level)
{
    // The taps write to the log too, so its length is kept and the log is cut back to it before
    // returning. A "fire" logged before the call would count as well; the callers' logs are empty
    // or hold "sealed".
    const std::size_t before = level.calls.size();
    for (int index = 0; index < level.board.CellCount(); ++index) {
        level.Tap(level.board.CellOf(index));
        level.Tap(level.board.CellOf(index));
        // The selection is cleared so that the first tap on the next cell is again a first tap.
        level.rules->SetDataFlag(DataFlag::DropSelection, 0);
    }
    const bool fired = std::ranges::count(level.calls, "fire") > 0;
    level.calls.resize(before);
    return fired;
}

/// A 9 x 9 board of random colours under a row of drop points; every `marks` entry is added to five random cells.
std::string RandomBoard(int seed, const std::vector<std::string>& marks)
{
    // Plain remainders of minstd_rand give the same board with every standard library, which the
    // std distributions do not promise.
    std::minstd_rand dice(seed);
    std::vector<std::string> cells(81);
    for (std::string& cell : cells)
        cell = std::to_string(1 + dice() % 5);
    for (const std::string& mark : marks) {
        for (int i = 0; i < 5; ++i) {
            // 18 plus 0 to 62 is cell 18 to 80, so the top two rows stay unmarked. A cell takes
            // one mark at most: a draw that hits a marked cell is lost, and fewer than five may be
            // placed.
            if (std::string& cell = cells[18 + dice() % 63]; cell.size() == 1)
                cell += mark;
        }
    }
    std::string picture;
    for (int index = 0; index < 81; ++index)
        picture += cells[index] + (index < 9 ? "v" : "") + (index % 9 == 8 ? " / " : " ");
    return picture;
}

/// Plays the hinted moves, checks the board after each and returns how it ends.
std::string PlayLevel(const std::string& picture, const StageInfo& stage, int seed)
{
    FakeLevel level(picture, stage, seed);
    EXPECT_TRUE(level.Settle());
    for (int move = 1; move <= 20; ++move) {
        CellList hint;
        level.rules->CaculateNoticeEraseElement(hint);
        for (int tries = 0; tries < 20 && hint.empty(); ++tries) {
            level.rules->CheckAndHandleReSort(true);
            level.rules->CaculateNoticeEraseElement(hint);
        }
        // hint[0] is read below, so the loop must end here. A fatal ASSERT cannot be used, since
        // it returns without a value and this function returns a string.
        if (hint.empty()) {
            ADD_FAILURE() << "no move on " << level.Picture();
            break;
        }
        // The hint packs two cell indices into one entry: m_nRow and m_nCol are the two ends of
        // the swap, not a row and a column.
        level.Drag(level.board.CellOf(hint[0].m_nRow), level.board.CellOf(hint[0].m_nCol));
        EXPECT_TRUE(level.Settle()) << level.Picture();
        EXPECT_EQ(level.roundsEnded, move) << level.Picture();
        for (int index = 0; index < level.board.CellCount(); ++index) {
            const BlankDes& cell = level.board.getSomeBlankInfo(index);
            // Once settled, a cell with a sprite is AtRest and one without is Empty, and a
            // sprite's tag is the index of the cell it belongs to; a sprite handed on without a
            // new tag shows up here.
            if (cell.Exists() && cell.IsUncovered()) {
                EXPECT_EQ(cell.m_nStatus, cell.HasSprite() ? CellState::AtRest : CellState::Empty) << index;
                EXPECT_TRUE(!cell.HasSprite() || cell.m_pElementSprite->Tag() == index) << index;
            }
        }
    }
    return level.Picture();
}

} // namespace

TEST(Round, TheBeeCoverSpreadsOnceToAFreeCell)
{
    // H can spread one way: the marks on 1v, 2L and 4s keep a cover off, which leaves the 3. With
    // a single candidate the result does not hang on a random choice.
    FakeLevel level("| 1v x / 2L H 3 / x 4s x");
    PlayQuietRound(level);
    EXPECT_EQ(level.Picture(), "| 1 x / 2 H H / x 4 x");
    EXPECT_EQ(level.roundsEnded, 1);

    // The 3 that was taken above is spared here, since the two Paddle entries wall it and the 4
    // off; the 1T and the hole close the other sides.
    FakeLevel penned("| 1T x / # H 3 / x 4 x", {.Paddle = {{100, kWallValue}, {111, kWallValue}}});
    PlayQuietRound(penned);
    EXPECT_EQ(penned.Picture(), "| 1 x / # H 3 / x 4 x");
}

TEST(Round, AStoneTakesAnotherColourButCompletesNoLine)
{
    // Runs forty seeds and gathers the colours that the stone ends with. Its own 1 is barred and a
    // 2 would complete 2 2 2, which leaves 3 and 4 of the four colours. With 1 as the sole colour
    // in play, it stays a 1.
    const auto colorsTaken = [](const std::vector<int>& inPlay) {
        std::set<int> colors;
        for (int seed = 0; seed < 40; ++seed) {
            FakeLevel level("| 3 1S 2 2", {.BallSeq = inPlay}, seed);
            PlayQuietRound(level);
            colors.insert(level.At(0, 2).m_nColor);
        }
        return colors;
    };
    EXPECT_EQ(colorsTaken({1, 2, 3, 4}), (std::set{3, 4}));
    EXPECT_EQ(colorsTaken({1}), std::set{1});
}

TEST(Reshuffle, MakesAMoveAndLeavesFixedThingsAlone)
{
    for (int seed = 0; seed < 20; ++seed) {
        FakeLevel level("1 2 3 4 K / 3 4 1 2T 5L / 1 2 3 4 C", {}, seed);
        CellList hint;
        level.rules->CaculateNoticeEraseElement(hint);
        ASSERT_THAT(hint, IsEmpty());
        const std::string before = level.Picture();

        level.rules->CheckAndHandleReSort(false);
        const std::string after = level.Picture();
        EXPECT_TRUE(level.rules->CheckIfNormalStatus()) << after;
        EXPECT_TRUE(std::ranges::is_permutation(before, after));
        EXPECT_TRUE(level.At(0, 4).HoldsKey());
        EXPECT_EQ(level.At(1, 4).m_nColor, 5);

        level.rules->CheckAndHandleReSort(false);
        EXPECT_EQ(level.calls.size(), 1u) << "a move exists now";
    }
}

TEST(Reshuffle, GivesNewColoursWhereNoOrderOfTheElementsOffersASwap)
{
    for (int seed = 0; seed < 10; ++seed) {
        // Two of each colour cannot give three alike, so moving the elements is not enough.
        FakeLevel level("1 2 3 / 2 3 1", {.BallSeq = {1, 2, 3}}, seed);
        level.rules->CheckAndHandleReSort(false);
        EXPECT_TRUE(level.rules->CheckIfNormalStatus()) << level.Picture();
    }
}

TEST(Reshuffle, GivesUpOnAHopelessBoardAndRestsOnceTheLevelIsOver)
{
    // In a single row of three, a swap could make a match just when all three are alike, and then
    // they match already: no colouring helps.
    FakeLevel level("1 2 3");
    level.gameOver = true;
    level.rules->CheckAndHandleReSort(false);
    EXPECT_THAT(level.calls, IsEmpty());
    // gameOver is still set, so the true argument alone makes this call judge the board.
    level.rules->CheckAndHandleReSort(true);
    EXPECT_EQ(level.calls, std::vector<std::string>{"sealed"});
}

TEST(Reshuffle, WaitsForABoardAtRestThatNothingHolds)
{
    // Elements that are still changing, as those of a reshuffle that has only just begun to show, and a holder of the
    // board's lock, as a flying award, may yet open the board.
    FakeLevel level("1m 2m 3");
    level.rules->CheckAndHandleReSort(true);
    EXPECT_THAT(level.calls, IsEmpty());
    for (int col = 0; col < 2; ++col)
        level.At(0, col).m_nStatus = CellState::AtRest;
    level.held = true;
    level.rules->JudgeBoardIfDue();
    EXPECT_THAT(level.calls, IsEmpty());
    // The judgement that the hold prevents stays due, so the same call goes through once the hold
    // is released.
    EXPECT_TRUE(level.rules->IsBoardJudgementDue());

    level.held = false;
    level.rules->JudgeBoardIfDue();
    EXPECT_EQ(level.calls, std::vector<std::string>{"sealed"});
    EXPECT_FALSE(level.rules->IsBoardJudgementDue());
}

TEST(Reshuffle, FillsTheCellsThatNoFallReachesWhenNoArrangementOffersASwap)
{
    // Covers between the drop points and the rest of a three-wide half, as a spreading cover leaves it.
    for (int seed = 0; seed < 10; ++seed) {
        // Colour 2 occurs twice and the other colours once, so the seven elements alone cannot
        // make three alike; the empty cells below the covers have to be filled.
        FakeLevel level("2v 3v 4v / H H H / 5 . . / . . H / . . . / 6 7 2", {.BallSeq = {2, 3, 4, 5, 6, 7}}, seed);
        level.rules->CheckAndHandleReSort(false);
        EXPECT_EQ(level.calls, std::vector<std::string>{"reshuffle"});
        EXPECT_TRUE(level.rules->CheckIfNormalStatus()) << level.Picture();
        EXPECT_THAT(level.Picture(), testing::Not(Contains('.')))
            << "every empty cell that can hold one has an element";
        EXPECT_EQ(level.At(3, 2).m_nFixedBlockType, BlockType::BeeCover);
        EXPECT_EQ(level.At(3, 2).m_nStatus, CellState::AtRest) << "a cover is no cell to fill";
    }
}

TEST(Reshuffle, ASlimedElementCountsForNoSwap)
{
    // The only match that a swap makes needs the slimed element to move, which the player cannot do.
    for (int seed = 0; seed < 10; ++seed) {
        FakeLevel level("1 1 2 1s / 3 4 3 4", {.BallSeq = {1, 2, 3, 4}}, seed);
        level.rules->CheckAndHandleReSort(false);
        EXPECT_EQ(level.calls, std::vector<std::string>{"reshuffle"});
        CellList hint;
        level.rules->CaculateNoticeEraseElement(hint);
        EXPECT_THAT(hint, testing::SizeIs(1)) << level.Picture();
    }
}

TEST(Reshuffle, EverySealedBoardGetsASwapOrIsLeftAsItWasAndReported)
{
    // Boards that offer no swap: covers or chocolate cutting cells off from the drop points, static locks, too few
    // movable elements, layouts of holes where few lines fit, and specials that locks and holes keep from moving.
    const struct {
        const char* name;
        const char* cells; ///< What a cell that is not a hole may be, each equally likely.
        int holes;         ///< In a hundred.
    } kinds[] = {
        {"covers", "1 2 3 . . H H H", 20},          {"chocolate", "1 2 3 4 . C C C", 20},
        {"locks", "1 2 1L 2L 3L 4L 5L", 30},        {"few elements", "1 2 3 4 5", 85},
        {"a designer's layout", "1 2 3 4 . K", 50}, {"specials among locks", "1L 2L 3L 4L 5L | - o b", 70},
    };
    for (const auto& kind : kinds) {
        std::vector<std::string> choices;
        // The end of the text is met with the last word, so cells must not end in a space, or an
        // empty choice is added. A word given several times weighs more: H is 3 of 8 in covers.
        for (std::istringstream words(kind.cells); !words.eof();)
            words >> choices.emplace_back();
        int sealed = 0;
        int opened = 0;
        int fired = 0;
        for (int seed = 1; seed <= 200 && !HasFailure(); ++seed) {
            std::minstd_rand dice(seed);
            std::string picture;
            for (int row = 0; row < 6; ++row) {
                for (int col = 0; col < 6; ++col) {
                    const bool hole = static_cast<int>(dice() % 100) < kind.holes;
                    picture += hole ? "# " : choices[dice() % choices.size()] + (row == 0 ? "v " : " ");
                }
                picture += "/ ";
            }
            FakeLevel level(picture, {.BallSeq = {1, 2, 3, 4, 5}}, seed);
            CellList hint;
            level.rules->CaculateNoticeEraseElement(hint);
            if (!hint.empty() || level.rules->CheckHaveSomeElementCanErase())
                continue;
            SCOPED_TRACE(testing::Message() << kind.name << ", seed " << seed << ": " << picture);
            const std::string before = level.Picture();
            level.rules->CheckAndHandleReSort(true);
            // At most one outcome is logged, and the branches below tell them apart: no entry, a
            // reshuffle, or a sealing, which must leave the board as it was.
            ASSERT_LE(level.calls.size(), 1u);
            if (level.calls.empty()) {
                // A special that a second tap sets off keeps the board in play as it is.
                ++fired;
                EXPECT_EQ(level.Picture(), before);
                EXPECT_TRUE(SomeTapFires(level));
            } else if (level.calls.front() == "reshuffle") {
                ++opened;
                EXPECT_TRUE(level.rules->CheckIfNormalStatus()) << level.Picture();
            } else {
                ++sealed;
                EXPECT_EQ(level.calls.front(), "sealed");
                EXPECT_EQ(level.Picture(), before);
                EXPECT_FALSE(SomeTapFires(level));
            }
        }
        // Guards against passing on too few dead boards: more than 20 of the 200 seeds must give
        // one.
        EXPECT_GT(opened + sealed + fired, 20) << kind.name;
        RecordProperty(kind.name, fmt::format("{} opened, {} sealed, {} kept for a tap", opened, sealed, fired));
    }
}

TEST(WholeLevels, EveryRoundEndsAndASeedRepeats)
{
    CellList bottomRow;
    for (int col = 0; col < FakeLevel::kColumns; ++col)
        bottomRow.push_back({8, col});
    const struct {
        const char* name;
        std::vector<std::string> marks;
        StageInfo stage;
    } levels[] = {
        {"open", {}, {}},
        {"by regions", {}, {.DropMethod = 1, .OutPoints = bottomRow}},
        {"by columns", {}, {.DropMethod = 2, .OutPoints = bottomRow}},
        {"obstacles", {"L", "i", "s", "C", "#", "T", "S"}, {}},
        {"walls and transports",
         {"C"},
         {.Flys = {{40, 36}, {60, 29}}, .Paddle = {{300, kWallValue}, {311, kWallValue}, {500, kWallValue}}}},
        {"keys", {}, {.KeyMethod = 3, .Target = {.Value = {{13, 9}}}, .KeyOutPoints = bottomRow}},
        {"steered colours", {}, {.DropControlTimes = {{10, {{1, 1, 5}, {1, 2, 3}, {1, 3, 1}}}}}},
    };
    for (const auto& level : levels) {
        StageInfo stage = level.stage;
        stage.BallSeq = {1, 2, 3, 4, 5};
        for (int seed = 1; seed <= 6 && !HasFailure(); ++seed) {
            SCOPED_TRACE(testing::Message() << level.name << ", seed " << seed);
            const std::string start = RandomBoard(seed, level.marks);
            const std::string end = PlayLevel(start, stage, seed);
            // Marked levels may keep cells that no fall reaches, so a full board is asked of the
            // unmarked ones.
            if (level.marks.empty()) {
                EXPECT_THAT(end, testing::Not(Contains('.'))) << "an open board always fills up";
            }
            if (seed == 1) {
                EXPECT_EQ(PlayLevel(start, stage, seed), end);
            }
        }
    }
}
