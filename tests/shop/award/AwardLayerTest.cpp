/*
 * Follows the award panel from opening to closing. Open stores the awards at once, so what flies
 * afterwards is only show; the panel lets its rewards out one by one, lights up, and from then on
 * can be collected. It closes when the longest flight has landed and calls its opener back once,
 * if the opener still exists. The tests measure this in game steps and also cover mailed lives,
 * reported events and the video that triples the reward.
 */
#include "shop/award/AwardLayer.h"
#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"
#include "harness/PlayerSetup.h"
#include "support/ScreenTest.h"
#include "ui/Ui.h"

using namespace engine;
using Event = ScriptedJava::Event;

namespace {

constexpr const char* kIcons = "shop/New/Shop_RewardIcon_*.png";
constexpr const char* kTriple = "*TripleRewards_0.png";
constexpr const char* kClaim = "*TripleRewards_Claim.png";
constexpr sItemOutInfo kBooster{RewardItem, BoosterKing, 1};
constexpr sItemOutInfo kLife{RewardLife, 1, 1};
constexpr sItemOutInfo kDiamonds{RewardDiamonds, 0, 5};

constexpr sItemOutInfo Coins(int count)
{
    return {RewardCoins, 0, count};
}

class AwardLayerTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        dev::SetCoins(1000);
        dev::SetItemCount(BoosterKing, 0);
        // Cleared last, so that the events checked later come from the test and not from setting
        // the balances.
        m_java.doza.clear();
        m_opener = RunningScene().Add<Node>();
    }

    // Starts the callback count afresh, so that one test can open several panels in turn. The
    // handle in m_panel turns empty when the layer goes, which is how the tests see that it has
    // closed.
    void Open(int kind, const ItemList& awards, int offer = AwardOfferNone)
    {
        m_nCallbacks = 0;
        m_panel = AwardLayer::Open(
            *m_opener, kind, awards, [this] { ++m_nCallbacks; }, offer);
    }

    bool WaitForLight()
    {
        return m_game.WaitUntil([] { return dev::IsVisible("RewardLight"); }, 10);
    }

    /// Collects with a tap, and answers how long the panel then took to close.
    double Collect()
    {
        // A tap before the light does not collect, so without this wait the panel would stay open.
        EXPECT_TRUE(WaitForLight());
        const auto start = Director::Current().StepCount();
        Tap();
        EXPECT_TRUE(m_game.WaitUntil([this] { return !m_panel; }, 3));
        // Counted in steps of the game and not by the wall clock, so the speed of the machine does
        // not matter.
        return static_cast<double>(Director::Current().StepCount() - start) / kStepsPerSecond;
    }

    static std::vector<ThreeElementDes> TakeMailedGifts()
    {
        std::vector<ThreeElementDes> gifts;
        // Empties the shared list as it reads it, so the next case sees only its own mail. Only
        // the first item of each mail is taken.
        for (const MailDataDes& mail : std::exchange(CConfigFileMgr::instance()->MailGiftList, {})) {
            gifts.push_back(mail.Items.at(0));
        }
        return gifts;
    }

    Handle<Node> m_opener;
    Handle<AwardLayer> m_panel;
    int m_nCallbacks = 0;
};

TEST_F(AwardLayerTest, StoresAtOnceAndCollectsOnlyAfterTheLight)
{
    Open(AwardKindPlain, {Coins(105), kBooster, kLife});
    EXPECT_EQ(GameStatus().GetMoney(), 1105);
    EXPECT_EQ(GameStatus().GetItemNum(BoosterKing), 1);
    EXPECT_EQ(TakeMailedGifts().size(), 1u);

    // Looks at 0.1, 0.3 and 0.5 seconds: the three awards burst out one after another, not
    // together.
    for (const std::size_t bursts : {1, 2, 3}) {
        m_game.Wait(bursts == 1 ? 0.1 : 0.2);
        EXPECT_EQ(dev::FindVisible("Monster").size(), bursts);
    }
    // Too early, before the light, and must not start the coins flying.
    Tap();
    ASSERT_TRUE(WaitForLight());
    EXPECT_FALSE(dev::IsVisible("*Select_CoinShow.png"));

    Tap();
    // The stored balance is already 1105, but the shown one starts at 1000 and the award's count
    // has dropped from 105 to 95. The shown balance passes 1090, and the last 15 follow within 0.2
    // seconds.
    EXPECT_TRUE(dev::IsVisible("1000") && dev::IsVisible("95") && dev::IsVisible("Mail/Mailbox_Icon_1.0.png"));
    EXPECT_TRUE(m_game.WaitUntil([] { return dev::IsVisible("1090"); }, 2));
    EXPECT_TRUE(m_game.WaitUntil([] { return dev::IsVisible("1105"); }, 0.2));
    m_game.Wait(0.1);
    EXPECT_FALSE(m_panel);
    EXPECT_EQ(m_nCallbacks, 1);
    EXPECT_EQ(GameStatus().GetMoney(), 1105);
}

TEST_F(AwardLayerTest, TheLongestFlightClosesItOnce)
{
    // Flights run side by side, so the slowest one decides: a booster takes 0.5 seconds, a life 1
    // and coins 1.91. A booster with two lives thus closes after 1 second, not 2.5. Coins take
    // their full time even when the count is 0.
    const struct {
        int kind;
        ItemList awards;
        double seconds;
    } cases[] = {
        {AwardKindPlain, {kBooster, kBooster}, 0.5},
        {AwardKindPlain, {kBooster, kLife, kLife}, 1},
        {AwardKindPlain, {Coins(0)}, 1.91},
        {AwardKindPlain, {Coins(5), Coins(7)}, 1.91},
        {AwardKindPlain, {kDiamonds, kLife, kDiamonds}, 1},
        {AwardKindPlain, ItemList(11, kBooster), 0.5},
        {AwardKindLevel, {kBooster, {RewardSeed, 1, 1}}, 0.5},
        {1, {kBooster}, 0.5},
        {77, {kBooster}, 0.5},
    };
    for (int row = 0; const auto& [kind, awards, seconds] : cases) {
        SCOPED_TRACE(row++);
        Open(kind, awards);
        EXPECT_NEAR(Collect(), seconds, 0.1);
        EXPECT_EQ(m_nCallbacks, 1);
    }
}

TEST_F(AwardLayerTest, EveryOpeningLeadsToItsRewardsOnce)
{
    // There are 23 kinds with one booster each, but only 22 boosters are stored in the end.
    for (const int kind :
         {2, 3, 6, 7, 8, 9, 10, 11, 13, 14, 15, 20, 21, 22, 23, 100, 101, 201, 202, 203, 204, 205, 1000}) {
        SCOPED_TRACE(kind);
        Open(kind, {kBooster});
        // Long enough for the opening of each kind to play out and leave its single icon.
        m_game.Wait(8);
        EXPECT_EQ(dev::FindVisible(kIcons).size(), 1u);
        Collect();
        EXPECT_EQ(m_nCallbacks, 1);
    }
    // The flying gift credits nothing.
    EXPECT_EQ(GameStatus().GetItemNum(BoosterKing), 22);
}

TEST_F(AwardLayerTest, WithoutAnIconItClosesOnTheNextFrame)
{
    const int diamonds = GameStatus().GetDiamond();
    for (const ItemList& awards : {ItemList{}, ItemList{kDiamonds}}) {
        Open(AwardKindPlain, awards);
        // The callback must not run inside Open, only in the next step, even though there is
        // nothing to show.
        EXPECT_EQ(m_nCallbacks, 0);
        m_game.Step();
        EXPECT_EQ(m_nCallbacks, 1);
        EXPECT_FALSE(m_panel);
    }
    // Diamonds are not credited by this panel, so the balance stays as it was.
    EXPECT_EQ(GameStatus().GetDiamond(), diamonds);
}

TEST_F(AwardLayerTest, AnOpenerThatHasGoneIsNotCalledBack)
{
    // The callback touches only the fixture, so a wrong call after the opener has gone would show
    // up in the count.
    Open(AwardKindRating, {Coins(500)});
    m_opener.Remove();
    m_game.Wait(2.1);
    EXPECT_FALSE(m_panel);
    EXPECT_EQ(m_nCallbacks, 0);
}

TEST_F(AwardLayerTest, LivesAreMailedExceptToANewPlayer)
{
    // The number before the inner braces is how many equal mails are expected: three lives make
    // three mails of one, and 102 makes two that carry 100. Times are shown in whole units, so
    // 3599 seconds read 59min and 7200 read 2h. The last row mails nothing but still shows its
    // count.
    const struct {
        sItemOutInfo lives;
        std::vector<ThreeElementDes> mailed;
        const char* text;
    } cases[] = {
        {{RewardLife, 1, 3}, {3, {3, 1, 1}}, "3"},
        {{RewardLife, 100, 3599}, {1, {3, 100, 3599}}, "59min"},
        {{RewardLife, 102, 7200}, {2, {3, 100, 7200}}, "2h"},
        {{RewardLife, 50, 4}, {}, "4"},
    };
    for (const auto& [lives, mailed, text] : cases) {
        Open(AwardKindPlain, {lives});
        EXPECT_EQ(TakeMailedGifts(), mailed);
        m_game.Wait(0.5);
        EXPECT_TRUE(dev::IsVisible(text)) << text;
        // Takes the panel away uncollected, so that its text cannot be mistaken for the next
        // case's.
        m_panel.Remove();
    }

    // Starts low, so that the rise to 5 can be seen. For a new player the 600 is kept as unlimited
    // time, where the first row above mailed its count as single lives.
    dev::SetLives(1);
    Open(AwardKindNewPlayer, {{RewardLife, 1, 600}});
    Collect();
    EXPECT_TRUE(TakeMailedGifts().empty());
    EXPECT_EQ(GameStatus().m_nHealth, 5);
    EXPECT_EQ(GameStatus().m_nUnlimitedHealthLastTime, 600);
}

TEST_F(AwardLayerTest, ALevelChestReportsItsContentsAndAsksForAnAd)
{
    Open(AwardKindLevelChest, {Coins(200), kBooster});
    // The last number of the coin event is the balance after the award, 1000 + 200. Other events
    // may be there as well, in any order.
    EXPECT_THAT(m_java.doza, testing::IsSupersetOf(
                                 {Event{DozaEventCoinsGained, 2, 200, 1200}, Event{DozaEventItemGained, 1, 2, 0}}));
    Collect();
    EXPECT_THAT(m_java.ads, testing::Contains(Event{AdsEventInterstitial, 0, 7, 0}));
}

TEST_F(AwardLayerTest, AWatchedOrUnansweredVideoTriples)
{
    // The second answer never changes to finished; the panel must give up waiting within 31
    // seconds and triple all the same, 90 to 270.
    for (const VideoAnswer answer : {VideoFinished, VideoPlaying}) {
        // Needed in each round, because the 270 of the first would otherwise be added to the
        // second.
        dev::SetCoins(0);
        m_java.answers[AdsEventPollVideo] = answer;
        Open(AwardKindPlain, {Coins(90)}, AwardOfferTriple);
        WaitForLight();
        // With an offer open, a tap beside the buttons must not collect; otherwise the tripling
        // below would come too late.
        Tap();
        TapOn(kTriple);
        TapOn(kClaim);
        EXPECT_TRUE(m_game.WaitUntil([] { return dev::IsVisible("270"); }, 31));
        m_game.Wait(3);
        EXPECT_EQ(GameStatus().GetMoney(), 270);
        EXPECT_EQ(m_nCallbacks, 1);
    }
}

TEST_F(AwardLayerTest, ACancelledVideoLeavesOnlyClaim)
{
    m_java.answers[AdsEventPollVideo] = VideoFailed;
    Open(AwardKindPlain, {Coins(90)}, AwardOfferTriple);
    WaitForLight();
    TapOn(kTriple);
    m_game.Wait(31);
    EXPECT_FALSE(dev::IsVisible(kTriple));
    TapOn(kClaim);
    m_game.Wait(2);
    EXPECT_EQ(m_nCallbacks, 1);
    // The plain award was stored on opening, 1000 + 90, and the failed video neither adds to it
    // nor takes it back.
    EXPECT_EQ(GameStatus().GetMoney(), 1090);
}

TEST_F(AwardLayerTest, NoVideoStartsOnceCollectingHas)
{
    Open(AwardKindPlain, {Coins(90)}, AwardOfferTriple);
    WaitForLight();
    // The place is noted while the button is still visible, so that it can be tapped after Claim
    // has started the collecting.
    const Vec2 triple = dev::TouchPoint(*dev::FindVisible(kTriple).at(0));
    TapOn(kClaim);
    Tap(triple);
    EXPECT_EQ(m_java.CountOf(AdsEventPlayRewardedVideo), 0);
}

} // namespace
