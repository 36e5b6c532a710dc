#include "data/CConfigFileMgr.h"
#include "harness/MoveJudge.h"
#include "level/flow/FlowTest.h"
#include "level/flow/Tutorial.h"
#include "ui/Tags.h"

namespace {

constexpr int kLastLevel = 600;
enum StepKind : int { Swap = 1, PickBooster = 3, UseAward = 5, Animation = 6 };

/// The tutorials of the shipped levels, on their own boards.
class Tutorials : public FlowTest {
protected:
    static const GuideInfo* TutorialOf(int stage)
    {
        const std::vector<GuideInfo>& guides = FindOrEmpty(CConfigFileMgr::instance()->getGuideInfo(), stage);
        const auto inLevel = std::ranges::find_if(guides, [](const GuideInfo& guide) { return guide.Type <= 1; });
        return inLevel == guides.end() ? nullptr : &*inLevel;
    }

    static engine::Node* Overlay() { return Level().Layer().ChildByTag(ui::kTagGuideBackdrop); }

    [[nodiscard]] bool AwaitStep()
    {
        return m_game.WaitUntil([] { return dev::RunningLevel() && Overlay(); });
    }

    static bool IsValidSwap(BlankIndexDes from, BlankIndexDes to)
    {
        return std::ranges::any_of(dev::MoveJudge(Level()).Moves(),
                                   [&](const dev::Move& move) { return move.from == from && move.to == to; });
    }

    /// Does what the step on the screen asks for.
    void Follow(const StepInfo& step)
    {
        const engine::Handle<engine::Node> overlay = Overlay();
        m_game.Wait(1);
        if (step.Type == Swap || step.Type == UseAward)
            FollowHand(Board().CellOf(step.NeedChangeGem.at(0)), Board().CellOf(step.NeedChangeGem.at(1)));
        else if (step.Type == PickBooster)
            TapOn("GameLayer/Game_BoostersIcon_MagicWand.png");
        else
            TapOn(step.Type == Animation ? "Guide/TutorialAnimation_btnOK_0.png" : "Guide/TouchScreen.png");
        ASSERT_FALSE(overlay.IsChild()) << "the step does not end\n" << dev::BoardText();
    }

    void FollowHand(BlankIndexDes from, BlankIndexDes to)
    {
        if (from != to) {
            ASSERT_TRUE(IsValidSwap(from, to)) << dev::BoardText();
            dev::SwapCells(m_game, from, to);
            return;
        }
        // A special takes two taps, a booster's target one.
        for (int taps = Board().At(from).IsSpecial() ? 2 : 1; taps > 0; --taps) {
            m_game.Tap(Level().Layer().ToWorld(PositionOf(Board().At(from))));
            m_game.Step();
        }
    }

    void PlayTutorial(int stage, const GuideInfo& tutorial)
    {
        dev::SetReachStage(stage);
        dev::EnterLevel(stage);
        m_game.Step();
        for (const StepInfo& step : tutorial.Steps) {
            SCOPED_TRACE(testing::Message() << "level " << stage << ", dialogue " << step.Words);
            ASSERT_TRUE(AwaitStep());
            EXPECT_EQ(Shown("ChatSprite"), step.Type == Animation ? 0 : 1);
            if (step.Type == Swap) {
                EXPECT_EQ(Level().Stage().RandomInitElement, 0);
            }
            ASSERT_NO_FATAL_FAILURE(Follow(step));
        }
        ASSERT_TRUE(m_game.WaitUntil([] { return !State().m_bInGuide && dev::BoardIsReady(); })) << stage;
    }
};

TEST_F(Tutorials, EveryStepIsShownAndCanBeDoneOnItsBoard)
{
    int played = 0;
    for (int stage = 0; stage <= kLastLevel; ++stage) {
        if (const GuideInfo* tutorial = TutorialOf(stage)) {
            PlayTutorial(stage, *tutorial);
            ++played;
        }
    }
    EXPECT_GT(played, 0);
}

TEST_F(Tutorials, TheEnergyTutorialEndsWhenItsAwardLandsElsewhere)
{
    const std::vector<StepInfo>& steps = TutorialOf(kEnergyTutorialStage)->Steps;
    dev::EnterLevel(kEnergyTutorialStage);
    m_game.Step();
    for (const StepInfo& step : {steps.at(0), steps.at(1)}) {
        ASSERT_TRUE(AwaitStep());
        Follow(step);
    }
    Board().getSomeBlankInfo(steps.at(2).HighLightGem.front()).m_nColor = ElementColor::None;

    EXPECT_TRUE(m_game.WaitUntil([] { return !State().m_bInGuide; }));
    EXPECT_FALSE(Specials().empty());
    EXPECT_EQ(Overlay(), nullptr);
}

} // namespace
