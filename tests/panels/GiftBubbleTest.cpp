/*
 * Opens the two panels that show a level, has their gift drawn and checks its colour and its place
 * on the board. The running data hold the drawn gift as a number that joins kind and colour, and
 * each pass must use it up before the next draw. Draws are repeatable because the shared random
 * generator is reseeded just before them. The placement test compares world boxes, adding the
 * farthest reach of the sparkle's particles to the gift's own box.
 */
#include "base/CGameRunningDataMgr.h"
#include "base/Random.h"
#include "data/CConfigFileMgr.h"
#include "engine/animation/ParticleData.h"
#include "engine/animation/Particles.h"
#include "engine/nodes/Menu.h"
#include "engine/scene/Scene.h"
#include "harness/PlayerSetup.h"
#include "panels/failure/GameFailureLayer.h"
#include "panels/start/ChooseItemLayer.h"
#include "support/ScreenTest.h"
#include "ui/Screen.h"
#include "ui/Tags.h"

#include <fmt/core.h>

#include <cmath>

namespace {

// A gift's number is kind * 100 + colour: 305 is kind 3 in colour 5. Division gives the kind, the
// remainder the colour.
constexpr int kIdsPerKind = 100;
constexpr int kGiftKinds = 6;

using LevelStartGift = ScreenTest;

/// Either panel that shows the level: the one before it and the one after a failure.
panels::LevelBoardPanel& OpenBoard(bool failed)
{
    if (failed)
        return ui::Open<GameFailureLayer>(engine::RunningScene(), 100);
    return ui::Open<ChooseItemLayer>(engine::RunningScene(), 100);
}

/// The box of the window in which the particles of a system can be drawn, by what its file allows them. Particles
/// stay where they were born, so this holds while the system stands still.
engine::Rect Reach(const engine::Particles& sparkle)
{
    const std::shared_ptr<const engine::ParticleData> data = engine::ParticleData::Get(sparkle.Describe());
    // The largest magnitude that a varied value can take: a middle of -30 with a spread of 10
    // gives 40.
    const auto most = [](engine::ParticleData::Varied value) { return std::abs(value.middle) + value.spread; };
    const float life = most(data->life);
    // Gravity and radial pull are added as if they always pointed the same way, so the result is
    // an upper bound.
    const float pull = data->gravity.Length() + most(data->radialAcceleration);
    // Distance under constant acceleration, v * t + a * t * t / 2: speed 20, pull 10 and a life of
    // 2 give 40 + 20 = 60.
    const float travel = most(data->speed) * life + pull * life * life / 2;
    // A turning picture reaches as far as its corners.
    const engine::Size picture = data->picture.GetSize();
    const float size = std::max(most(data->startSize), most(data->endSize));
    // Half the picture's diagonal, with `size` as its width: a square of 20 reaches 10 * 1.414,
    // about 14.1.
    const float corner = size / 2 * std::hypot(1.0f, picture.height / picture.width);
    const engine::Vec2 reach{most(data->x) + travel + corner, most(data->y) + travel + corner};
    const engine::Vec2 low = sparkle.ToWorld(-reach);
    const engine::Vec2 high = sparkle.ToWorld(reach);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool IsWithin(const engine::Node& node, const engine::Node& ancestor)
{
    // The walk starts at the node itself, so a node counts as within itself, and ends at the root,
    // whose parent is null.
    for (const engine::Node* above = &node; above; above = above->Parent()) {
        if (above == &ancestor)
            return true;
    }
    return false;
}

/// What the gift and its sparkle lie over, of all that is drawn from the board up.
std::vector<std::string> CoveredByGift(const panels::LevelBoardPanel& panel, const engine::Node& gift)
{
    std::vector<engine::Rect> spread{gift.WorldBox()};
    for (const engine::Node* child : gift.Children()) {
        // A system without live particles draws nothing and adds no box.
        if (const auto* sparkle = dynamic_cast<const engine::Particles*>(child); sparkle && sparkle->ParticleCount())
            spread.push_back(Reach(*sparkle));
    }
    std::vector<std::string> covered;
    bool pastBoard = false;
    dev::ForEachShown([&](const engine::Node& node, int) {
        // Once the walk has met the board the flag stays set, so nodes visited earlier, which lie
        // beneath it, are ignored. This relies on nodes being visited in drawing order.
        pastBoard = pastBoard || &node == &panel.Board();
        // The board is meant to lie under the gift, and the gift's own subtree would always
        // overlap it. A menu is skipped only as a container; the callback judges each node it is
        // given separately.
        if (!pastBoard || &node == &panel.Board() || IsWithin(node, gift) || dynamic_cast<const engine::Menu*>(&node) ||
            node.WorldBox().IsEmpty())
            return;
        if (std::ranges::any_of(spread, [&node](const engine::Rect& box) { return box.Intersects(node.WorldBox()); }))
            covered.push_back(dev::ClassName(node) + " " + node.Describe());
    });
    return covered;
}

/// A seed from which the gift's first draw, its kind, comes out as this.
std::uint32_t SeedForKind(int kind)
{
    // Tries seeds upwards until the first draw matches. `kind` must lie from 0 to 5, or the loop
    // would never end. The generator has already spent that draw on return, so the caller has to
    // reseed with the result.
    std::uint32_t seed = 0;
    for (;; ++seed) {
        Random().Reseed(seed);
        if (Random().Below(kGiftKinds) == kind)
            return seed;
    }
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
                // Gives each pair of level and draw its own seed: level 2 uses 12 to 17, level 3
                // uses 18 to 23. Both panels of a level get the same seeds.
                Random().Reseed(static_cast<std::uint32_t>(id * kDrawsPerLevel + draw));
                panel.Gift().ShowAward();
                for (const int gift : running.getUseItemData()) {
                    ++gifts;
                    EXPECT_TRUE(std::ranges::count(level.BallSeq, gift % kIdsPerKind)) << fmt::format(
                        "level {}, draw {}, {} panel: gift {} is of a colour that the level does not play", id, draw,
                        failed ? "failure" : "level-start", gift);
                }
                // Uses up the gift, so that the next draw is checked without those before it.
                running.UseChoosedItems();
            }
            panel.RemoveFromParent();
            m_game.Step();
        }
    }
    // Without this, a run in which no gift was ever drawn would pass, as the inner loop would have
    // checked nothing.
    EXPECT_GT(gifts, 0);
}

// On level 30 blocks and diamonds stand on cells of colour 8, which these runs once drew.
TEST(LevelStartGiftOfLevel30, IsOfAColourThatTheLevelPlaysInTheRunsThatOnceDrewNone)
{
    constexpr int kLevel = 30;
    for (const std::uint32_t seed : {13U, 6U, 23U}) {
        GameOptions options;
        // The seed is an option of the launch, so each one needs a game of its own.
        options.seed = seed;
        dev::HeadlessGame game(options);
        ASSERT_TRUE(game.Launch());
        dev::SetReachStage(kLevel);
        auto& panel = ui::Open<ChooseItemLayer>(engine::RunningScene(), 100, ui::PanelOverlayTag);
        game.Step();
        panel.Gift().PlayGiftCallback();
        game.Wait(1);

        // This is a plain TEST without the fixture's check for logged errors, so it has to look at
        // them itself.
        EXPECT_THAT(game.Errors(), testing::IsEmpty()) << "seed " << seed;
        const std::vector<int>& gifts = CGameRunningDataMgr::instance()->getUseItemData();
        ASSERT_EQ(gifts.size(), 1U) << "seed " << seed;
        const StageInfo& level = CConfigFileMgr::instance()->getStageInfoByStageID(kLevel);
        EXPECT_TRUE(std::ranges::count(level.BallSeq, gifts.front() % kIdsPerKind)) << "seed " << seed;
    }
}

// Levels whose targets are of one, two, three and four kinds; the fourth lies on the third.
TEST(LevelStartGiftAtRest, LiesOverNothingOnEitherPanelForEveryKindOfGiftAndRowOfTargets)
{
    constexpr int kLevels[] = {1, 2, 6, 519};
    constexpr double kBoardArrives = 1;
    constexpr double kGiftSettles = 3;
    for (const FrameSize frame : {FrameSize{640, 960}, FrameSize{640, 1138}}) {
        dev::HeadlessGame game({.frameSize = frame});
        ASSERT_TRUE(game.Launch());
        // An empty scene leaves the panel alone on screen; anything else drawn after the board
        // could be reported as covered.
        engine::ReplaceScene(engine::Make<engine::Scene>());
        game.Step();
        for (const int level : kLevels) {
            dev::SetReachStage(level);
            for (const bool failed : {false, true}) {
                for (int kind = 0; kind < kGiftKinds; ++kind) {
                    const std::string context =
                        fmt::format("{}x{}, level {}, {} panel, gift of kind {}", frame.width, frame.height, level,
                                    failed ? "failure" : "level-start", kind);
                    panels::LevelBoardPanel& panel = OpenBoard(failed);
                    game.Wait(kBoardArrives);
                    // Must come after the wait and right before the draw, as any random number
                    // taken in between would change the gift's kind.
                    Random().Reseed(SeedForKind(kind));
                    panel.Gift().ShowAward();
                    // Reach() holds only for a system that stands still, so the gift has to finish
                    // moving before the boxes are compared.
                    game.Wait(kGiftSettles);

                    const std::vector<int>& gifts = CGameRunningDataMgr::instance()->getUseItemData();
                    ASSERT_EQ(gifts.size(), 1U) << context;
                    // Confirms that the kind is still the first thing drawn, on which
                    // SeedForKind() depends; otherwise some kinds might go untested unnoticed.
                    ASSERT_EQ(gifts.front() / kIdsPerKind, kind) << context;
                    const std::vector<engine::Node*> shown = dev::FindVisible("ChooseItemLayer/Gift_*");
                    ASSERT_EQ(shown.size(), 1U) << context;
                    EXPECT_THAT(CoveredByGift(panel, *shown.front()), testing::IsEmpty()) << context;

                    CGameRunningDataMgr::instance()->UseChoosedItems();
                    panel.RemoveFromParent();
                    game.Step();
                }
            }
        }
        EXPECT_THAT(game.Errors(), testing::IsEmpty()) << frame.height;
    }
}

} // namespace
