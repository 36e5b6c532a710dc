/*
 * Drives the garden scene by taps and checks the outcome in the game state, the reported events
 * and the pictures on screen. A test first writes its bowl and its configuration, then has the
 * scene created, then taps and waits, so that the scene meets the prepared data as it starts.
 * Configuration and game state are shared objects that the tests alter in place, so the checks set
 * a known start or compare differences.
 */
#include "garden/GardenLayer.h"

#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"
#include "garden/GardenRules.h"
#include "support/ScreenTest.h"
#include "ui/Notifications.h"

#include "engine/scene/Notifications.h"

namespace {

constexpr int kRipeSlot = 3;
constexpr int kGuideKey = 10024;

class GardenLayerTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        GameStatus().SetReachStage(100);
    }

    static GardenDesInfo& Config() { return CConfigFileMgr::instance()->Garden; }
    static std::vector<StepInfo>& GuideSteps()
    {
        // Returns a reference into the shared configuration, so a test that edits the steps
        // changes what the next scene is guided by. A missing key throws.
        return CConfigFileMgr::instance()->getGuideInfo().at(kGuideKey).front().Steps;
    }

    void Enter()
    {
        engine::ReplaceScene(GardenLayer::createScene());
        m_game.Step();
    }

    /// Without the tutorial, and without weeds.
    void EnterWith(int slot, int stage, int stolen = 0)
    {
        // The bowl is stored before the scene exists; written after Enter, it would reach a layer
        // that has already started.
        GameStatus().CheckGardenData();
        GameStatus().SaveGardenData(slot, BowlFieldPlantID, garden::kCoinPlant);
        GameStatus().SaveGardenData(slot, BowlFieldStoleCoins, stolen);
        garden::StartStage(slot, stage);
        Enter();
    }

    void TapBowl(int slot, double thenWait = 0.3)
    {
        Tap(GardenLayer::p_sGardenLayer->ChildByTag(101)->ChildByTag(slot)->WorldPosition());
        m_game.Wait(thenWait);
    }

    void ExpectHarvestEnds()
    {
        TapBowl(kRipeSlot, 2);
        EXPECT_EQ(GameStatus().m_mapBowl[kRipeSlot].PlantID, 0);
        EXPECT_FALSE(garden::IsBusy(GameStatus().m_mapBowl[kRipeSlot]));
    }
};

TEST_F(GardenLayerTest, OnlyCoinsAreLostToAThief)
{
    // Each case starts with 100 coins and the same theft. A harvest of 30 coins shows "+30" yet
    // ends at 80, a change of -20, so the theft costs 50. Two wands or three lives arrive in full
    // and leave the 100 untouched.
    const struct {
        sItemOutInfo out;
        int coins;
        int wands;
        std::size_t mails;
        ScriptedJava::Event report;
    } cases[] = {
        {{RewardCoins, 0, 30, 1}, 80, 0, 0, {DozaEventCoinsGained, 8, -20, 80}},
        {{RewardItem, BoosterMagicWand, 2, 1}, 100, 2, 0, {DozaEventItemGained, 6, 3, 0}},
        {{RewardLife, 0, 3, 0}, 100, 0, 3, {DozaEventItemGained, 6, 4, 0}},
    };
    CGameStatusMgr& status = GameStatus();
    const MailList& mails = CConfigFileMgr::instance()->MailGiftList;
    for (const auto& test : cases) {
        Config().Seeds[garden::kCoinPlant].Outs = {test.out};
        // Brings the purse to exactly 100 whatever the last case left: after 80 it adds 20.
        status.AddMoney(100 - status.GetMoney());
        const int wandsBefore = status.GetItemNum(BoosterMagicWand);
        // The list is held by reference, so its size is noted now and read again after the
        // harvest.
        const std::size_t mailsBefore = mails.size();
        EnterWith(kRipeSlot, BowlData::kRipe, BowlData::kStolenCoins);
        ExpectHarvestEnds();
        EXPECT_TRUE(dev::IsVisible("+" + std::to_string(test.out.Count)));
        EXPECT_EQ(status.GetMoney(), test.coins);
        EXPECT_EQ(status.GetItemNum(BoosterMagicWand) - wandsBefore, test.wands);
        EXPECT_EQ(mails.size() - mailsBefore, test.mails);
        EXPECT_THAT(m_java.doza, testing::Contains(test.report));
    }
}

TEST_F(GardenLayerTest, AHarvestEndsDespiteGapsInTheConfiguration)
{
    void (*const gaps[])(GardenDesInfo&) = {
        [](GardenDesInfo& config) { config.Seeds[garden::kCoinPlant].Outs.clear(); },
        [](GardenDesInfo& config) { config.Seeds[garden::kCoinPlant].Stages.clear(); },
        [](GardenDesInfo& config) { config.FlowerBowlPoses.erase(1); },
        [](GardenDesInfo& config) { config.FlowerBowlPoses[12] = {}; },
    };
    // The loop does not take a gap back before it makes the next one.
    for (const auto spoil : gaps) {
        spoil(Config());
        EnterWith(kRipeSlot, BowlData::kRipe);
        ExpectHarvestEnds();
    }
}

TEST_F(GardenLayerTest, APanelTakesTapsBeforeTheBowlBehindItEvenAfterWatering)
{
    EnterWith(2, 1);
    TapOn("*Desk_Can_0.png");
    Tap();
    TapBowl(5);
    // Slot 5 can grow only if the panel gets this tap; one that fell through to a bowl would plant
    // nothing there.
    TapOn("*Panel_Plant_Seed_0.png");
    EXPECT_TRUE(garden::IsGrowing(GameStatus().m_mapBowl[5]));
}

TEST_F(GardenLayerTest, FreeCoinsClosingWithoutTheShopChangesNothing)
{
    EnterWith(2, 1);
    // An empty purse makes the purchase lead to the free coins. If that layer does not appear,
    // at(0) throws and the test ends.
    GameStatus().AddMoney(-GameStatus().GetMoney());
    TapOn("*Desk_SeedShop_0.png");
    TapOn("*SeedShop_Buy_0.png");
    dev::FindVisible("FreeGiftLayer").at(0)->RemoveFromParent();
    Tap();
    engine::Post(ui::notify::kFreeGiftClose);
    EXPECT_FALSE(dev::IsVisible("*SeedShop_Board.png"));
}

TEST_F(GardenLayerTest, AGuideStepWithNothingToPointAtEndsOnAnyTap)
{
    // The second step asks for a panel that was never opened, and the third has no target at all.
    GuideSteps().resize(3);
    GuideSteps()[0].Type = 0;
    GuideSteps()[2].Type = 1;
    Enter();
    // Each pass gives a step one second to appear and then taps once, so three taps must use up
    // all three steps.
    for (int step = 0; step < 3; ++step) {
        m_game.Wait(1);
        ASSERT_TRUE(dev::IsVisible("Guide/TouchScreen.png")) << step;
        Tap();
    }
    m_game.Wait(1);
    EXPECT_FALSE(dev::IsVisible("Guide/Bg.png"));
}

TEST_F(GardenLayerTest, TheGuideClosesAShopThatWasOpenedBeforeItsStep)
{
    // Enter alone leaves the tutorial on, and the shop is tapped one frame later, ahead of the
    // guide's step.
    Enter();
    TapOn("*Desk_SeedShop_0.png");
    m_game.Wait(1);
    ASSERT_TRUE(dev::IsVisible("*SeedShop_Board.png"));
    Tap();
    m_game.Wait(1);
    EXPECT_FALSE(dev::IsVisible("*SeedShop_Board.png"));
    EXPECT_TRUE(dev::IsVisible("Guide/Bg.png"));
}

} // namespace
