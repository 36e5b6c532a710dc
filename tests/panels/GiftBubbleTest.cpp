#include "base/CGameRunningDataMgr.h"
#include "base/Random.h"
#include "data/CConfigFileMgr.h"
#include "harness/PlayerSetup.h"
#include "panels/failure/GameFailureLayer.h"
#include "panels/start/ChooseItemLayer.h"
#include "support/ScreenTest.h"
#include "ui/Screen.h"
#include "ui/Tags.h"

#include <fmt/core.h>

namespace {

constexpr int kIdsPerKind = 100;

using LevelStartGift = ScreenTest;

/// Either panel that shows the level: the one before it and the one after a failure.
panels::LevelBoardPanel& OpenBoard(bool failed)
{
    if (failed)
        return ui::Open<GameFailureLayer>(engine::RunningScene(), 100);
    return ui::Open<ChooseItemLayer>(engine::RunningScene(), 100);
}

// A picture that the gift lacks is logged, and the fixture fails on any logged error.
TEST_F(LevelStartGift, IsOfAColourThatTheLevelPlaysOnEveryLevelAndDrawOnBothPanels)
{
    constexpr int kDrawsPerLevel = 6;
    CGameRunningDataMgr& running = *CGameRunningDataMgr::instance();
    int gifts = 0;
    for (const auto& [id, level] : CConfigFileMgr::instance()->getStageDatas()) {
        dev::SetReachStage(id);
        for (const bool failed : {false, true}) {
            panels::LevelBoardPanel& panel = OpenBoard(failed);
            for (int draw = 0; draw < kDrawsPerLevel; ++draw) {
                Random().Reseed(static_cast<std::uint32_t>(id * kDrawsPerLevel + draw));
                panel.Gift().ShowAward();
                for (const int gift : running.getUseItemData()) {
                    ++gifts;
                    EXPECT_TRUE(std::ranges::count(level.BallSeq, gift % kIdsPerKind)) << fmt::format(
                        "level {}, draw {}, {} panel: gift {} is of a colour that the level does not play", id, draw,
                        failed ? "failure" : "level-start", gift);
                }
                running.UseChoosedItems();
            }
            panel.RemoveFromParent();
            m_game.Step();
        }
    }
    EXPECT_GT(gifts, 0);
}

// On level 30 blocks and diamonds stand on cells of colour 8, which these runs once drew.
TEST(LevelStartGiftOfLevel30, IsOfAColourThatTheLevelPlaysInTheRunsThatOnceDrewNone)
{
    constexpr int kLevel = 30;
    for (const std::uint32_t seed : {13U, 6U, 23U}) {
        GameOptions options;
        options.seed = seed;
        dev::HeadlessGame game(options);
        ASSERT_TRUE(game.Launch());
        dev::SetReachStage(kLevel);
        auto& panel = ui::Open<ChooseItemLayer>(engine::RunningScene(), 100, ui::PanelOverlayTag);
        game.Step();
        panel.Gift().PlayGiftCallback();
        game.Wait(1);

        EXPECT_THAT(game.Errors(), testing::IsEmpty()) << "seed " << seed;
        const std::vector<int>& gifts = CGameRunningDataMgr::instance()->getUseItemData();
        ASSERT_EQ(gifts.size(), 1U) << "seed " << seed;
        const StageInfo& level = CConfigFileMgr::instance()->getStageInfoByStageID(kLevel);
        EXPECT_TRUE(std::ranges::count(level.BallSeq, gifts.front() % kIdsPerKind)) << "seed " << seed;
    }
}

} // namespace
