/*
 * Checks the panels that give or sell something outside the store: video slots, a timed pack, the
 * gift box, award lists and the booster card. Most tests set the saved status or the configuration
 * first, add the panel to the running scene, and then tap and wait in game time. They judge by
 * what is visible on the screen and by what the status holds afterwards.
 */
#include "core/CGameStatusMgr.h"
#include "core/GameTime.h"
#include "data/CConfigFileMgr.h"
#include "shop/award/AwardKind.h"
#include "shop/award/AwardShowLayer.h"
#include "shop/award/BoosterCard.h"
#include "shop/packs/GiftLayer.h"
#include "shop/video/ChooseGiftLayer.h"
#include "shop/video/DailyVideoRules.h"
#include "support/ScreenTest.h"

using namespace engine;

namespace {

using GiftPanelsTest = ScreenTest;

TEST_F(GiftPanelsTest, AVideoSlotWaitsTwoMinutesAndStopsAtItsLimit)
{
    using enum VideoSlotState::Look;
    // The wait is 120 seconds, so 119 seconds after the last video 00:01 is left. Whether a video
    // is ready matters only once the wait is over, and the fifth video ends the day whatever the
    // clock says.
    const struct {
        int watched;
        int secondsAgo;
        bool ready;
        VideoSlotState::Look look;
        const char* countdown;
    } cases[]{{4, 0, true, Wait, "02:00"},
              {4, 119, true, Wait, "00:01"},
              {4, 120, true, Button, ""},
              {4, 120, false, Loading, ""},
              {5, 0, true, UntilTomorrow, nullptr}};
    for (const auto& c : cases) {
        GameStatus().m_nVideoLife = c.watched;
        GameStatus().m_nThisVideoLifeTime = GameTime() - c.secondsAgo;
        const VideoSlotState state = DailyVideoRules{}.StateOf(DailyVideoLife, c.ready);
        EXPECT_EQ(state.look, c.look) << c.watched << " " << c.secondsAgo;
        // Null leaves the countdown unchecked, while an empty string demands an empty one.
        if (c.countdown) {
            EXPECT_EQ(state.countdown, c.countdown);
        }
    }
}

TEST_F(GiftPanelsTest, APackWithoutAStartedOfferShowsNoTimeAndClosesOnce)
{
    int closes = 0;
    GameStatus().m_nSpecialOfferTime = GameTime();
    GiftLayer& panel = RunningScene().Add<GiftLayer>();
    panel.SetAndShowGiftType(3);
    // The first callback must never run; the second must run once, although the close button is
    // tapped twice.
    panel.SetCallBackFun([] { ADD_FAILURE(); }, [&closes] { ++closes; });
    EXPECT_TRUE(dev::IsVisible("00:00:00"));
    TapOn("*Close_1.0.png");
    TapOn("*Close_1.0.png");
    m_game.Wait(0.2);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(dev::IsVisible("GiftLayer"));
}

TEST_F(GiftPanelsTest, TheLevelsGiftCountsOnlyOnceItsBoxIsOpen)
{
    m_java.answers[AdsEventVideoReady] = kVideoNotReady;
    // Starts as true, so that finding it false later proves that the panel took it back until the
    // box is opened.
    GameStatus().m_bAdGift = true;
    RunningScene().Add<ChooseGiftLayer>();
    m_game.Wait(5);
    EXPECT_FALSE(GameStatus().m_bAdGift);
    EXPECT_FALSE(dev::IsVisible("*OpenADS_Start_0.png"));
    TapOn("*GiftClickArea.png");
    m_game.Wait(1.5);
    EXPECT_TRUE(GameStatus().m_bAdGift);
}

TEST_F(GiftPanelsTest, WelcomeBackCreditsItsFirstRewardAndAlwaysCloses)
{
    // Of the two booster rewards only the first counts, hence 2 and not 7. A life adds no booster,
    // and an empty list must still let the panel close.
    const std::pair<ItemList, int> cases[]{
        {{{RewardItem, BoosterKing, 2}, {RewardItem, BoosterKing, 5}}, 2}, {{{RewardLife, 1, 2}}, 0}, {{}, 0}};
    for (const auto& [rewards, gained] : cases) {
        // Read anew for each case, since the boosters gained in the first one stay.
        const int before = GameStatus().GetItemNum(BoosterKing);
        RunningScene().Add<AwardShowLayer>().FillData(AwardKindWelcomeBack, rewards);
        TapOn("*Claim_0.png");
        EXPECT_EQ(dev::IsVisible(":2"), gained > 0);
        m_game.Wait(1.1);
        EXPECT_EQ(GameStatus().GetItemNum(BoosterKing), before + gained);
        EXPECT_FALSE(dev::IsVisible("AwardShowLayer"));
    }
}

TEST_F(GiftPanelsTest, APortalsRewardsShowThreeAtMostAndATapThenDismissesThem)
{
    RunningScene().Add<AwardShowLayer>().FillData(AwardKindPortal, ItemList(4, {RewardCoins, 0, 7}));
    Tap();
    m_game.Wait(3);
    EXPECT_EQ(dev::FindVisible("7").size(), 3U);
    Tap();
    EXPECT_FALSE(dev::IsVisible("AwardShowLayer"));
}

TEST_F(GiftPanelsTest, TheBoosterCardShowsOnlyPricesThatHaveAButton)
{
    CConfigFileMgr::instance()->getEcnomicInfo().ItemCosts = {{5, {{RewardCoins, 0, 300}, {RewardDiamonds, 0, 30}}}};
    BoosterCard& card = RunningScene().Add<BoosterCard>();
    // Item 2 has no entry in the costs above; the same card must cope with that and then be filled
    // again for item 5.
    card.InitWithItem(2);
    card.InitWithItem(5);
    // Adds just the difference, which makes the balance exactly 4321. It comes after the card is
    // filled, so the card has to follow the change.
    GameStatus().AddDiamond(4321 - GameStatus().GetDiamond());
    m_game.Wait(0.25);
    EXPECT_TRUE(dev::IsVisible("30"));
    EXPECT_FALSE(dev::IsVisible("300"));
    EXPECT_TRUE(dev::IsVisible("4321"));
}

} // namespace
