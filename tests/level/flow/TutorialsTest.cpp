#include "data/CConfigFileMgr.h"
#include "harness/MoveJudge.h"
#include "level/flow/FlowTest.h"
#include "level/flow/Tutorial.h"
#include "ui/Tags.h"

#include <fmt/ranges.h>

namespace {

constexpr int kLastLevel = 600;
enum StepKind : int { Speech = 0, Swap = 1, PickBooster = 3, ShowEnergy = 4, UseAward = 5, Animation = 6 };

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

    /// Plays the tutorial as if for the first time; `look` sees each step on the screen before it is done.
    void PlayTutorial(int stage, const GuideInfo& tutorial, const std::function<void(const StepInfo&)>& look = {})
    {
        dev::SetReachStage(stage);
        GameStatus().SetStageGuideStatus(stage, 0);
        dev::EnterLevel(stage);
        m_game.Step();
        for (const StepInfo& step : tutorial.Steps) {
            SCOPED_TRACE(testing::Message() << "level " << stage << ", dialogue " << step.Words);
            ASSERT_TRUE(AwaitStep());
            if (look)
                look(step);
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

/// What a step shows the player, in the window, once its speech panel has come to rest.
struct StepInSight {
    std::vector<engine::Rect> panel;   ///< The speech panel, and the character where it stands apart from it.
    std::vector<engine::Rect> targets; ///< The cells that the step lights or the hand points at, or the booster button.
    engine::Rect board;                ///< The cells that exist.
    float roomBelow = 0;
    float roomAbove = 0;
};

class TutorialPanels : public Tutorials {
protected:
    static engine::Rect CellBox(int index)
    {
        const float size = static_cast<float>(Board().GetOneBlankHigh());
        const engine::Vec2 centre = Level().Layer().ToWorld(PositionOf(Board().getSomeBlankInfo(index)));
        return {centre - engine::Vec2(size, size) / 2, {size, size}};
    }

    /// Waits for the panel's entrance to end, and measures.
    [[nodiscard]] StepInSight Look(const StepInfo& step)
    {
        engine::Node* panel = Overlay()->ChildByTag(ui::kTagBoard);
        EXPECT_TRUE(m_game.WaitUntil([panel] { return panel->ActionCount() == 0; }, 5));
        StepInSight sight{.panel = {panel->WorldBox()}};
        if (const engine::Node* figure = Level().Layer().ChildByTag(ui::kTagGuideFigure))
            sight.panel.push_back(figure->WorldBox());

        if (step.Type == PickBooster) {
            for (const engine::Node* button : dev::FindVisible("GameLayer/Game_BoostersIcon_MagicWand.png"))
                sight.targets.push_back(button->WorldBox());
        } else if (step.Type != Speech && step.Type != ShowEnergy) {
            for (const std::vector<int>& cells : {step.HighLightGem, step.NeedChangeGem})
                std::ranges::transform(cells, std::back_inserter(sight.targets), CellBox);
        }
        bool first = true;
        for (const BlankDes& cell : Board().getBlankInfo()) {
            if (cell.Exists()) {
                sight.board = first ? CellBox(cell.m_nIndex) : sight.board.Union(CellBox(cell.m_nIndex));
                first = false;
            }
        }
        // Room is a band of the visible area, as wide as the screen, that the board leaves free: below it, down to
        // the screen's bottom edge; above it, up to the top bar, which stays in sight.
        sight.roomBelow = sight.board.y;
        sight.roomAbove = State().m_pTopUi->WorldBox().y - sight.board.Top();
        return sight;
    }

    static bool Overlaps(const engine::Rect& one, const engine::Rect& other)
    {
        return !one.Intersection(other).IsEmpty();
    }
};

// At both sizes, in every step of every level's tutorial, the speech panel hides none of what the step points at, and
// it lies off the board wherever the screen has room for it there.
TEST_F(TutorialPanels, EveryStepsPanelLeavesItsCellsInSightAndTheBoardWhereThereIsRoom)
{
    std::vector<std::string> faults;
    int looked = 0;
    for (const FrameSize frame : {FrameSize{640, 1138}, FrameSize{640, 960}}) {
        RelaunchAtSize(frame);
        for (int stage = 0; stage <= kLastLevel; ++stage) {
            const GuideInfo* tutorial = TutorialOf(stage);
            if (!tutorial)
                continue;
            int index = 0;
            PlayTutorial(stage, *tutorial, [&](const StepInfo& step) {
                const std::string where =
                    fmt::format("{}x{}, level {} step {}", frame.width, frame.height, stage, index++);
                if (step.Type == Animation)
                    return;
                ++looked;
                const StepInSight sight = Look(step);
                const float height = sight.panel.front().height;
                const bool room = sight.roomBelow >= height || sight.roomAbove >= height;
                for (std::size_t part = 0; part < sight.panel.size(); ++part) {
                    const engine::Rect& box = sight.panel[part];
                    const char* name = part == 0 ? "panel" : "character";
                    if (std::ranges::any_of(sight.targets,
                                            [&](const engine::Rect& target) { return Overlaps(box, target); }))
                        faults.push_back(fmt::format("{}: the {} covers what the step points at", where, name));
                    if (room && Overlaps(box, sight.board))
                        faults.push_back(fmt::format("{}: the {} ({:.0f} to {:.0f}) lies on the board ({:.0f} to "
                                                     "{:.0f}), with room {:.0f} below and {:.0f} above",
                                                     where, name, box.y, box.Top(), sight.board.y, sight.board.Top(),
                                                     sight.roomBelow, sight.roomAbove));
                }
            });
            if (HasFatalFailure())
                return;
        }
    }
    EXPECT_GT(looked, 0);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << fmt::format("{}", fmt::join(faults, "\n"));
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
