/*
 * Opens the home overlay over the running scene and checks its guides, update panel, icon counts
 * and tips. Each test prepares saved state, configuration or platform answers first, because the
 * overlay acts on them when it opens and in the seconds after. A counter fed by the ready callback
 * shows when the overlay has handed over to the map.
 */
#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"
#include "harness/PlayerSetup.h"
#include "map/home/GameUILayer.h"
#include "map/home/HomeGuides.h"
#include "map/home/HomeIconTaps.h"
#include "map/home/HomeIcons.h"
#include "map/home/HomeOffers.h"
#include "platform/Settings.h"
#include "support/ScreenTest.h"
#include "ui/Guide.h"
#include "ui/Screen.h"
#include "ui/Tip.h"

namespace {

constexpr int kDailyGuide = 10006;
constexpr int kGreenHouseGuide = 10023;

class HomeOverlay : public ScreenTest {
protected:
    GameUILayer& Open(int reach)
    {
        dev::SetReachStage(reach);
        auto& home = ui::Open<GameUILayer>(engine::RunningScene(), 10, GameUILayer::kTag);
        home.NotifyStart(1);
        // Set after NotifyStart, so m_nReady counts only the calls that come once the overlay is
        // running.
        home.m_ReadyCallBack = [this] { ++m_nReady; };
        return home;
    }

    int m_nReady = 0;
};

TEST_F(HomeOverlay, AWaitingStepWithoutAnIconEndsOnAnyTap)
{
    GameUILayer& home = Open(20);
    // Highlight 7 is the only one that keeps the step waiting. It stands last because its guide
    // stays up, and a Start after it would meet a guide that is still running.
    const struct {
        std::vector<int> highlight;
        bool endsOnTap;
    } cases[] = {{{}, true}, {{6}, true}, {{99}, true}, {{3}, true}, {{7}, false}};
    for (const auto& each : cases) {
        // Takes a real waiting step and swaps its highlight, so the cases differ in nothing else.
        GuideInfo guide{.Steps = {ui::Guide::Find(kGreenHouseGuide)->Steps.back()}};
        guide.Steps.front().HighLightGem = each.highlight;
        ASSERT_TRUE(home.Guides().Start(guide, HomeGuides::KindNone));
        m_game.Step();
        Tap({320, 20});
        EXPECT_EQ(home.Guides().GetGuideStatus(), !each.endsOnTap) << testing::PrintToString(each.highlight);
    }
}

TEST_F(HomeOverlay, AGuideWithoutStepsIsNotStartedAndHoldsTheLaterOnesBack)
{
    CConfigFileMgr::instance()->getGuideInfo()[kDailyGuide].front().Steps.clear();
    GameUILayer& home = Open(10);
    m_game.Wait(3);
    EXPECT_FALSE(home.Guides().GetGuideStatus());
    // Both values staying at 0 show that the daily guide was not counted as seen and that the
    // later one did not move up into its place.
    EXPECT_EQ(GameStatus().m_nFirstDaily, 0);
    EXPECT_EQ(GameStatus().m_nSkyExpressShow, 0);
}

TEST_F(HomeOverlay, TheMapIsToldOnceTheUpdatePanelHasGone)
{
    Settings::instance()->m_channel = "other";
    GameStatus().m_nStableVersion = 2;
    // The installed version 1 is below the stable version 2, which brings up the update panel;
    // until it is closed the callback must not come.
    m_java.answers[AdsEventInstalledVersion] = 1;
    Open(3);
    m_game.Wait(3);
    EXPECT_EQ(m_nReady, 0);

    TapOn("UpdateVersion/UpdateInfo_Close_0.png");
    m_game.Wait(4);
    EXPECT_FALSE(dev::IsVisible("CheckUpdateLayer"));
    EXPECT_EQ(m_nReady, 1);
}

TEST_F(HomeOverlay, ACountThatWasZeroComesBackAsABareDot)
{
    GameStatus().SaveSkyExpressShow();
    GameStatus().StartSkyExpress();
    // The reference is kept across the wait, so the test sees the same dot return and not a new
    // one.
    const engine::Node& dot = *Open(kMaxStage).Icons().m_pSkyExpressBtn->ChildByTag(100031);
    EXPECT_FALSE(dot.IsVisible());

    GameStatus().m_nSkyExpressTime = 0;
    m_game.Wait(0.3);
    EXPECT_TRUE(dot.IsVisible());
    // The dot's first child, its count, stays hidden while the dot itself shows.
    EXPECT_FALSE(dot.Children().front()->IsVisible());
}

TEST_F(HomeOverlay, AnUnknownTipShowsNothing)
{
    GameUILayer& home = Open(1);
    // 0 and 8 are numbers without a tip; neither may leave one on the overlay.
    home.Taps().ShowNeedUnlock(0);
    home.Taps().ShowNeedUnlock(8);
    EXPECT_FALSE(ui::HasTip(home));
}

} // namespace
