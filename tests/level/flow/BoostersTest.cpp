/*
 * Drives the boosters and the sky bonus through taps on a running level and checks what each
 * leaves on the board and in the player's account. A test starts a fixture at a fixed stage, arms
 * a booster by its button or with Arm, taps a cell, and then reads the board, the round's state
 * and the stored status. Board and account belong to the running game, so a test reads its
 * starting values before it acts and compares with those.
 */
#include "level/flow/FlowTest.h"

#include "data/records/Items.h"
#include "level/flow/BoosterEffects.h"
#include "level/flow/Boosters.h"
#include "level/flow/SkyBonusOffer.h"

namespace {

constexpr int kStage = 26;
constexpr const char* kWandButton = "GameLayer/Game_BoostersIcon_MagicWand.png";
constexpr const char* kBox = "GameLayer/SkyBonus/SkyBonus_Icon_ClickArea.png";

class BoostersTest : public FlowTest {
protected:
    void PlayFixture(const std::string& name) { PlayAsStage(kStage, FixtureLevel(name)); }

    void LetItPlayOut()
    {
        m_game.Wait(3);
        Settle();
        EXPECT_EQ(dev::BoardFault(), "");
    }

    void OpenSkyBoxes()
    {
        PlayFixture("plain");
        // The offer depends on chance, so it is asked for again at each check until it has been
        // made. The boxes are tapped only after all nine are on screen.
        ASSERT_TRUE(m_game.WaitUntil([] {
            Get<SkyBonusOffer>().OfferByChance();
            return Get<SkyBonusOffer>().WasOffered();
        }));
        TapOn(kBox);
        ASSERT_TRUE(m_game.WaitUntil([] { return Shown(kBox) == 9; }));
    }

    void TapBox(std::size_t index) { m_game.Tap(dev::TouchPoint(*dev::FindVisible(kBox).at(index))); }
};

TEST_F(BoostersTest, TheHammerCostsTheLifeButNoMoveAndCanBePutBack)
{
    PlayFixture("plain");
    // AddItem takes a difference, so this leaves exactly one hammer whatever was held: with 3 in
    // stock it adds -2.
    GameStatus().AddItem(BoosterMagicWand, 1 - GameStatus().GetItemNum(BoosterMagicWand));
    const int moves = State().m_nLeftStep;
    // A handle that turns false once its element is gone, which is how the check after the blow
    // knows that the element was destroyed.
    const auto target = Cell(4, 4).m_pElementSprite;

    TapOn(kWandButton);
    EXPECT_EQ(Shown("BoosterMagicWand"), 1);
    TapOn(kWandButton);
    EXPECT_EQ(Shown("BoosterMagicWand"), 0);
    EXPECT_EQ(GameStatus().GetItemNum(BoosterMagicWand), 1);

    TapOn(kWandButton);
    TapCell(4, 4);
    LetItPlayOut();
    EXPECT_FALSE(target);
    EXPECT_EQ(State().m_nLeftStep, moves);
    EXPECT_EQ(GameStatus().m_nHealth, 4);

    // The only hammer is spent by now, so the same button offers a purchase instead of arming.
    TapOn(kWandButton);
    EXPECT_EQ(Shown("BuyItemLayer"), 1);
}

TEST_F(BoostersTest, EveryBoosterLeavesEveryKindOfBoardSound)
{
    for (const char* fixture : {"ice", "chocolate", "locks", "bombs", "specials", "conveyor_loop", "holes", "keys"}) {
        PlayFixture(fixture);
        for (int id = BoosterMagicWand; id <= BoosterFuse; ++id) {
            SCOPED_TRACE(testing::Message() << fixture << ", booster " << id);
            Arm(id);
            // The column follows the id, so each booster strikes one column further right than the
            // one before it.
            TapCell(1, id - 3);
            if (id == BoosterFreeSwap)
                TapCell(5, 2);
            // Cleared whatever the tap did, so that an aim still standing cannot carry over to the
            // next booster.
            Level().Rules().SetDataFlag(DataFlag::AimBooster, 0);
            m_game.Wait(8);
            // Leaves only the loop over boosters; the next fixture starts a new round.
            if (State().m_bGameOver)
                break;
            LetItPlayOut();
        }
    }
}

TEST_F(BoostersTest, TheFuseSparesItsCorners)
{
    PlayFixture("plain");
    Arm(BoosterFuse);
    TapCell(4, 3);
    ASSERT_TRUE(m_game.WaitUntil([] { return Cell(4, 3).m_nStatus == CellState::Erasing; }));
    // Two cells out from (4, 3) on each side make a square of 5 by 5, and without its four corners
    // 25 - 4 = 21 cells erase. (2, 1) is one of those corners.
    EXPECT_EQ(std::ranges::count(Board().getBlankInfo(), CellState::Erasing, &BlankDes::m_nStatus), 21);
    EXPECT_TRUE(Cell(2, 1).IsAtRest());
}

TEST_F(BoostersTest, TheSweepTakesEveryTimeBomb)
{
    PlayFixture("bombs");
    ASSERT_EQ(CellsWith(BlockType::TimeBomb), 3);
    Arm(BoosterBombClear);
    TapCell(6, 3);
    LetItPlayOut();
    EXPECT_EQ(CellsWith(BlockType::TimeBomb), 0);
}

TEST_F(BoostersTest, AFreeSwapOfTwoSpecialsFiresThemAndLeavesNoPairBehind)
{
    PlayFixture("specials");
    const auto rocket = Cell(4, 2).m_pElementSprite;
    Arm(BoosterFreeSwap);
    TapCell(4, 2);
    TapCell(4, 3);
    m_game.Wait(5);
    EXPECT_FALSE(rocket);
    EXPECT_FALSE(State().m_bSpecialItemChange);
}

TEST_F(BoostersTest, AFreeSwapRegrowsBothElementsAtTheSizeOfTheBoardsElements)
{
    PlayFixture("plain");
    // Colours 5 and 1 at the two ends of the bottom row, which match nothing when exchanged.
    const auto left = Cell(7, 0).m_pElementSprite;
    const auto right = Cell(7, 6).m_pElementSprite;
    Arm(BoosterFreeSwap);
    TapCell(7, 0);
    TapCell(7, 6);
    Settle();
    EXPECT_EQ(Cell(7, 0).m_pElementSprite, right);
    EXPECT_EQ(Cell(7, 6).m_pElementSprite, left);
    for (const auto& sprite : {left, right})
        EXPECT_FLOAT_EQ(sprite->Scale(), Board().GetResScale());
    EXPECT_EQ(dev::BoardFault(), "");
}

TEST_F(BoostersTest, ATappedSpecialCanBeTheLastMove)
{
    PlayFixture("specials");
    dev::SetStepsLeft(1);
    // The first tap picks the special and the second sets it off, which spends the one move left.
    TapCell(2, 7);
    TapCell(2, 7);
    EXPECT_EQ(State().m_nLeftStep, 0);
    EXPECT_TRUE(State().m_bStepOver);
    EXPECT_TRUE(Await("RecoverLayer"));
}

TEST_F(BoostersTest, FastTapsOpenTwoSkyBoxesAndTheirPrizesAreCredited)
{
    OpenSkyBoxes();
    // A prize may be moves or coins, so the two are added up and the claim is checked on their
    // sum.
    const int before = State().m_nLeftStep + GameStatus().GetMoney();
    // Nine taps within about a second, faster than a box can finish opening, yet no more than two
    // may count.
    for (std::size_t box = 0; box < 9; ++box) {
        TapBox(box);
        m_game.Wait(0.1);
    }
    ASSERT_TRUE(Await("GameLayer/SkyBonus/SkyBonus_TapToClaim.png"));
    m_game.Wait(1.5);
    EXPECT_EQ(GameStatus().m_nTodayAwardBoxUseTimes, 2);
    EXPECT_TRUE(Level().Layer().IsPaused());

    int won = 0;
    for (const engine::Node* tick : dev::FindVisible("GameLayer/SkyBonus/SkyBonus_RewardGot.png")) {
        const auto prizes = Get<SkyBonusOffer>().Prizes();
        // A tick hangs on its prize's picture, so the parent's description finds the prize and its
        // amount.
        won += std::ranges::find(prizes, tick->Parent()->Describe(), &SkyBonusPrize::picture)->amount;
    }
    ASSERT_GT(won, 0);
    m_game.Tap({320, 20});
    m_game.Wait(2);
    EXPECT_EQ(State().m_nLeftStep + GameStatus().GetMoney(), before + won);
    EXPECT_EQ(Shown(kBox), 0);
    EXPECT_FALSE(Level().Layer().IsPaused());
}

TEST_F(BoostersTest, ClosingTheSkyBoxesUnopenedResumesTheLevel)
{
    OpenSkyBoxes();
    TapOn("ChooseItemLayer/Game_Open_Close_0.png");
    EXPECT_EQ(Shown("SkyBonusAnimation"), 0);
    EXPECT_FALSE(Level().Layer().IsPaused());
}

} // namespace
