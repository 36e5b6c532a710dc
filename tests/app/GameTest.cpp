/*
 * Checks how the game starts, pauses and guards its save, by running it headless and looking at
 * the store, the visible nodes and the statistics it sends. Two plain tests cover the screen fit
 * and the run modes. The others share a fixture that owns the game and a recorder standing in for
 * the Java side. Values seeded in the store come before the launch that should read them, and a
 * stop followed by another launch acts as the player's next session.
 */
#include <gmock/gmock.h>

#include "app/DesignResolution.h"
#include "app/RunModes.h"
#include "core/CAudioMgr.h"
#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"
#include "engine/scene/Notifications.h"
#include "engine/services/Services.h"
#include "harness/HeadlessGame.h"
#include "harness/NodeSearch.h"
#include "platform/AdPluginJni.h"
#include "platform/JavaEvents.h"
#include "ui/Notifications.h"

namespace {

using engine::GetStore;
using engine::ResolutionPolicy;
using engine::Size;

TEST(DesignResolution, ThePlayingAreaIsCentredOnAnyScreen)
{
    // The playing area is 640 by 960. At 540 by 1170 the width sets the scale, so the height spans
    // 1170 * 640 / 540 = 1386.67 units and (1386.67 - 960) / 2 = 213.33 lie below the area. At 768
    // by 1024 the height sets it: 720 units across, 40 to each side.
    const std::tuple<Size, ResolutionPolicy, float, float> cases[] = {
        {{640, 960}, ResolutionPolicy::FixedWidth, 0, 0},
        {{540, 1170}, ResolutionPolicy::FixedWidth, 0, 213.33f},
        {{768, 1024}, ResolutionPolicy::FixedHeight, 40, 0}};
    for (const auto& [frame, policy, x, y] : cases) {
        const ScreenFit fit = FitPlayingArea(frame);
        EXPECT_EQ(fit.policy, policy);
        EXPECT_NEAR(fit.origin.x, x, 0.01);
        EXPECT_NEAR(fit.origin.y, y, 0.01);
    }
}

TEST(RunModes, ToolsUseTheEditorScaleAndUnknownModesPlay)
{
    EditorConfig editor;
    editor.EditorScale = 0.5f;
    editor.PlayScale = 2;
    EXPECT_EQ(WindowSizeFor(FindRunMode(RunModeLevelEditor), editor), Size(800, 400));
    EXPECT_EQ(WindowSizeFor(FindRunMode(9), editor), Size(1280, 1920));
    EXPECT_EQ(FindRunMode(-1).mode, RunModeGame);
}

class Startup : public testing::Test {
protected:
    using Event = std::array<int, 3>;

    struct Analytics : AdPluginJni {
        int HandleStatisticMessage(int id, int a, int b, int) override
        {
            events.push_back({id, a, b});
            return 0;
        }

        std::vector<Event> events;
    };

    void Launch()
    {
        // Drops the events of an earlier launch, so that a test sees those of the latest one
        // alone. The recorder is installed before the game launches, or the start-up's own events
        // would be missed.
        java.events.clear();
        platform::SetJavaSide(&java);
        ASSERT_TRUE(game.Launch());
    }

    Analytics java;
    dev::HeadlessGame game;
};

TEST_F(Startup, OnlyTheFirstLaunchIsReportedAndEachClearsTheFrontiersStars)
{
    GetStore().SetInt("CurrentStage", 2);
    Launch();
    EXPECT_THAT(java.events, testing::Contains(Event{FireBaseEventLaunchFunnel, LaunchStepFirstLaunch, 1}));
    EXPECT_TRUE(GameStatus().UpdateStageStarNum(2, 3));
    game.Wait(0.5);
    const int player = GameStatus().m_nPlayerID;
    EXPECT_GT(player, 0);

    game.Stop();
    Launch();
    EXPECT_THAT(java.events, testing::IsEmpty());
    EXPECT_EQ(GameStatus().m_nPlayerID, player);
    EXPECT_EQ(GetStore().GetInt("StarNum_1"), 3);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(GetStore().GetInt("StarNum_2", -1), 0);
}

TEST_F(Startup, TheBackgroundPausesSoundAndOnlyALongAbsenceIsAResume)
{
    Launch();
    CAudioMgr::instance()->PlayBgMusic("sound/New/MagicBook_Bgm.mp3", true);
    // The two absences straddle the limit: 10 seconds still adds no third event, 11 does.
    for (const int seconds : {10, 11}) {
        java.events.clear();
        game.SetInBackground(true);
        EXPECT_TRUE(engine::GetAudio().IsMusicPaused());
        game.GetClock().Advance(std::chrono::seconds(seconds));
        game.SetInBackground(false);
        EXPECT_FALSE(engine::GetAudio().IsMusicPaused());

        std::vector<Event> expected{{37, 0, 5}, {51, 5, 1}};
        if (seconds > 10)
            expected.push_back({10001, 0, 0});
        EXPECT_EQ(java.events, expected);
    }
}

TEST_F(Startup, TheSplashAnswersTheForegroundHookATenthOfASecondLater)
{
    GetStore().SetInt("ShowPrivacy", 1);
    Launch();
    ASSERT_TRUE(game.WaitUntil([] { return dev::IsVisible("StartLoadingLayer"); }, 1));
    int arrivals = 0;
    // Declared after the counter, so it is destroyed first and its callback never outlives what it
    // refers to.
    engine::Observer observer;
    observer.Observe(ui::notify::kComeToForeground, [&arrivals](int) { ++arrivals; });
    engine::Post(ui::notify::kStartLoadingFore);
    // The two waits bracket the delay: nothing at 0.05 seconds, one arrival by 0.15.
    game.Wait(0.05);
    EXPECT_EQ(arrivals, 0);
    game.Wait(0.1);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Startup, ATapOnTheErrorBoardRepairsAnEditedSave)
{
    Launch();
    GameStatus().AddMoney(-1);
    const int coins = GameStatus().GetMoney();
    game.Stop();
    // Edited while the game is stopped, behind the back of its guard. The balance to be restored
    // was read after the last honest change.
    GetStore().SetInt("Coin", 999999);
    Launch();
    GameStatus().AddMoney(-1);
    GameStatus().AddMoney(-1);
    EXPECT_EQ(dev::FindVisible("SelectStage/SysTip_ErrorData.png").size(), 2u);

    game.Tap({10, 10});
    EXPECT_TRUE(dev::IsVisible("StartLoadingLayer"));
    EXPECT_TRUE(game.WaitUntil([&] { return GetStore().GetInt("Coin") == coins; }, 2.1));
    EXPECT_TRUE(GameStatus().CheckData());
}

TEST_F(Startup, TheEditorNeverTouchesTheSave)
{
    GetStore().SetInt("Coin", 7);
    game.Options().mode = RunModeLevelEditor;
    game.Stop();
    GameStatus().AddMoney(50);
    game.Options().mode.reset();
    game.Stop();
    EXPECT_EQ(GetStore().GetInt("Coin"), 7);
}

} // namespace
