/*
 * Launches a headless game, opens the chapter map at a chosen progress and checks its bubbles,
 * chests, arrow, awards, avatar download and page layout. Saved progress and configuration are
 * changed through singletons, mostly before the map is opened, since the map is built from them; a
 * change made afterwards tests how an open map reacts. Some tests tap nodes found on the screen,
 * others call the map's parts directly and then let game time pass.
 */
#include <gtest/gtest.h>

#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"
#include "engine/services/KeyValueStore.h"
#include "harness/HeadlessGame.h"
#include "harness/NodeSearch.h"
#include "harness/PlayerSetup.h"
#include "map/chapter/MapChapters.h"
#include "map/chapter/MapFlights.h"
#include "map/chapter/MapLevelEntry.h"
#include "map/chapter/MapPages.h"
#include "map/chapter/MapStory.h"
#include "platform/desktop/DesktopJava.h"
#include "ui/Ui.h"
#include "ui/routes/MapRoutes.h"

namespace {

constexpr const char* kBubble = "SelectStage/Select_SelectBubble.png";

class ChapterMap : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.Launch()); }
    // Errors that the game recorded fail a test even when all its own expectations held.
    void TearDown() override { EXPECT_EQ(game.Errors(), std::vector<std::string>()); }

    BigSelectStageLayer& Open(int reachStage)
    {
        // The progress has to be set before the map is built, and the map can be found only after
        // a step has carried out the change of screen.
        dev::SetReachStage(reachStage);
        routes::GoToMap();
        game.Step();
        return *dev::FindShown<BigSelectStageLayer>();
    }

    /// The bubble over a stage; null when none is on the screen.
    static engine::Node* BubbleOf(int stage)
    {
        // A bubble carries the number of its stage as its tag, so the tag picks the right one when
        // several are visible.
        const std::vector<engine::Node*> bubbles = dev::FindVisible(kBubble);
        const auto found = std::ranges::find(bubbles, stage, &engine::Node::Tag);
        return found == bubbles.end() ? nullptr : *found;
    }

    dev::HeadlessGame game;
};

TEST_F(ChapterMap, ATakenEnvelopesBubbleGoesInsteadOfPayingAgain)
{
    Open(4);
    // Marked as taken only after the map was built, so the bubble is still there and the tap meets
    // an envelope that has already been paid.
    GameStatus().SetLevelCashGetStatus(3);
    ASSERT_TRUE(BubbleOf(3));
    game.Tap(dev::TouchPoint(*BubbleOf(3)));
    EXPECT_FALSE(BubbleOf(3));
    EXPECT_FALSE(dev::IsVisible("FreeGetMoneyLayer"));
}

TEST_F(ChapterMap, TheBubbleThatLeavesWithTheArrowsButtonTakesNoMoreTaps)
{
    // Both values are set before Open, so that the map comes up with the arrow's move still to be
    // made.
    GameStatus().SetMoveFlag(1);
    GameStatus().m_nNewStarNum = 1;
    BigSelectStageLayer& map = Open(4);
    ASSERT_TRUE(BubbleOf(3));
    // The touch point is taken while the bubble is in place. No frame passes between the start of
    // the move and the forwarded tap, so the tap comes just as the bubble begins to leave.
    const engine::Touch touch{.location = dev::TouchPoint(*BubbleOf(3))};

    map.Pages().StartLvMove();
    map.Pages().ForwardTap(touch);
    EXPECT_FALSE(dev::IsVisible("FreeGetMoneyLayer"));
}

TEST_F(ChapterMap, NewCashShowsAtOnceUnlessItIsStillFlying)
{
    BigSelectStageLayer& map = Open(2);
    GameStatus().SaveCashValue(1.5f);
    engine::Post(ui::notify::kGetLevelCash);
    EXPECT_TRUE(dev::IsVisible("1.50s"));

    GameStatus().SaveCashValue(2);
    // While the 0.50 is in flight, the notification must not bring the total forward: after 2.35
    // seconds the old 1.50 still stands beside it, and a moment later the total is 2.00.
    map.Flights().ShowMoneyFlyUp(0.5f);
    engine::Post(ui::notify::kGetLevelCash);
    game.Wait(2.35);
    EXPECT_TRUE(dev::IsVisible("1.50s") && dev::IsVisible("+0.50s"));
    game.Wait(0.1);
    EXPECT_TRUE(dev::IsVisible("2.00s"));
}

TEST_F(ChapterMap, ChestsThatCannotPayStayClosed)
{
    CConfigFileMgr& config = *CConfigFileMgr::instance();
    // Copies just the ChestTables part of the configuration, so that each case below starts from
    // the original values and not from those the case before it spoiled.
    const ChestTables shipped = config;
    const std::function<void()> faults[]{
        // Enough stars for a chest, but no awards to hand out.
        [&] { config.LevelAwards.clear(), config.StarAwards.clear(), config.StarNeed = 1; },
        [&] {
            // A star need of zero, and an award index equal to the table's size, one past its last
            // entry.
            config.StarNeed = 0, GameStatus().SaveCurrentLevelAwardIndex(static_cast<int>(config.LevelNeed.size()));
        },
    };
    GameStatus().UpdateStageStarNum(1, 3);
    for (const auto& spoil : faults) {
        static_cast<ChestTables&>(config) = shipped;
        spoil();
        Open(7);
        EXPECT_TRUE(dev::IsVisible("Home/Home_PixieChest.png") && dev::IsVisible("Home/Home_StarChest.png"));
    }
    // Looks at the map of the last case: a closed chest has nothing attached to it.
    EXPECT_EQ(dev::FindVisible("Home/Home_PixieChest.png").at(0)->ChildCount(), 0);
}

TEST_F(ChapterMap, TheArrowEndsItsMoveInViewEvenAcrossPages)
{
    // A page holds eight stages, so 9, 17 and 25 are each the first of a page and the arrow has to
    // cross over from the page before. Stage 5 keeps the move within one page.
    for (const int reachStage : {5, 9, 17, 25}) {
        GameStatus().SetMoveFlag(1);
        Open(reachStage);
        game.Wait(1.02);
        const std::vector<engine::Node*> arrows = dev::FindVisible("SelectStage/Select_LevelButton_arrow.png");
        ASSERT_EQ(arrows.size(), 1U) << reachStage;
        // The arrow hangs on a stage button, whose tag tells where the move has ended.
        EXPECT_EQ(arrows.front()->Parent()->Tag(), reachStage);
        EXPECT_LT(arrows.front()->WorldPosition().y, ui::ScreenTop() - 250) << reachStage;
    }
}

TEST_F(ChapterMap, TheAwardsThatNothingHandsOutPayWhatIsConfigured)
{
    sEconomicData& economy = CConfigFileMgr::instance()->getEcnomicInfo();
    economy.ThreeStarAward = {{RewardCoins, 0, 57}};
    economy.StageAward[2] = {{RewardCoins, 0, 300}};
    economy.PassChapter[1] = {{RewardCoins, 0, 1000}};
    BigSelectStageLayer& map = Open(2);
    // With progress at 2, the button with the current look is that of stage 2.
    auto& stage = dynamic_cast<engine::Button&>(*dev::FindVisible("SelectStage/Select_LevelButton_Now_0.png").front());
    const int coins = GameStatus().GetMoney();

    GameStatus().UpdateStageStarNum(2, 3);
    // The callbacks are called directly, since no play on the map leads to these awards.
    map.Flights().NeedStarMoveCallBack(stage);
    map.Flights().NeedCoinMoveCallBack(stage);
    map.Chapters().CheckAddItemShowInStage(stage, 2);
    game.Wait(1.5);
    EXPECT_TRUE(dev::IsVisible("SelectStage/ui_SelectStage_Golden.png"));
    EXPECT_TRUE(dev::IsVisible(":300"));
    // Only the 57 for three stars has been paid so far; the 300 is on show but not yet in the
    // purse.
    EXPECT_EQ(GameStatus().GetMoney(), coins + 57);

    map.LevelEntry().CurMoveOverCallBack(stage);
    map.Chapters().HandleChapterPassAward(stage);
    game.Wait(5);
    // 57 for the stars, 300 for the stage and 1000 for the chapter make 1357.
    EXPECT_EQ(GameStatus().GetMoney(), coins + 1357);
}

TEST_F(ChapterMap, AnAvatarIsAskedForOnlyWithAnAddressAndOneThatFailsThreeTimesInAll)
{
    BigSelectStageLayer& map = Open(2);
    const auto requests = [this] {
        return std::ranges::count_if(game.Outside().Events(),
                                     [](const std::string& event) { return event.starts_with("request GET"); });
    };
    // Requests made while the game started must not be counted.
    game.Outside().Events().clear();
    map.Story().DownloadIcon();
    game.Wait(2);
    EXPECT_EQ(requests(), 0) << "without the player's leave there is no address";

    engine::GetStore().SetInt(desktop::DesktopJava::kAuthorisedKey, 1);
    // Offline, each attempt fails. The wait of 60 seconds gives a fourth attempt time to show up
    // if the limit of three did not hold.
    game.Outside().SetBackend({.link = backend::Link::Offline});
    map.Story().DownloadIcon();
    game.Wait(60);
    EXPECT_FALSE(dev::IsVisible("RedEnvelope/Select_ShowProfile_DefaultPicFrame.png"));
    EXPECT_EQ(requests(), 3);
}

TEST_F(ChapterMap, AWideWindowCentresThePagesAndFillsItsHeight)
{
    // SetUp has already launched the game at its default size, so it is stopped and launched again
    // for the new size to take effect.
    game.Options().frameSize = {768, 1024};
    game.Stop();
    ASSERT_TRUE(game.Launch());
    const engine::Rect view = Open(2).Pages().View().WorldBox();
    EXPECT_FLOAT_EQ(view.Center().x, engine::WindowSize().width / 2);
    EXPECT_FLOAT_EQ(view.Top(), engine::WindowSize().height);
}

/// Whether a picture of the pages lies under the point of the window.
bool PageCovers(engine::Vec2 point)
{
    bool covered = false;
    dev::ForEachShown([&covered, point](engine::Node& node, int) {
        // One matching picture is enough; once it is found, the remaining nodes are no longer
        // examined.
        covered = covered || (dev::Fits("SelectStage/*Bg_*", node.Describe()) && node.WorldBox().Contains(point));
    });
    return covered;
}

TEST(ChapterMapWindow, ThePagesReachBothEdgesOfANarrowAndAWideWindow)
{
    for (const FrameSize frame : {FrameSize{640, 960}, FrameSize{768, 1024}}) {
        // The frame size is given at construction, so each size gets a game of its own and the
        // fixture, which launches one itself, is not used.
        dev::HeadlessGame game({.frameSize = frame});
        ASSERT_TRUE(game.Launch());
        dev::SetReachStage(150);
        routes::GoToMap();
        game.Step();
        const engine::Size window = engine::WindowSize();
        for (const float height : {0.1f, 0.5f, 0.9f}) {
            // One unit inside the left edge, and below it the same on the right, so that even a
            // narrow gap at a side shows.
            EXPECT_TRUE(PageCovers({1, window.height * height})) << frame.width << " at " << height;
            EXPECT_TRUE(PageCovers({window.width - 1, window.height * height})) << frame.width << " at " << height;
        }
    }
}

} // namespace
