/*
 * Drives a headless game through the start of a level and checks what the player meets there: the
 * targets, the idle hint, chosen boosters, gifts, tutorials and flying offers. Progress, item
 * counts and guides live in process-wide singletons, so a test sets them before the step of the
 * opening that reads them. Tests that look at the opening while it runs call Enter and advance the
 * game themselves; the others call Play and go straight to their checks. Time passes only as the
 * tests step or wait, and results are read back from the level state, the sounds heard and the
 * nodes shown.
 */
#include "FlowTest.h"
#include "data/CConfigFileMgr.h"
#include "engine/app/Director.h"
#include "level/LevelTags.h"
#include "level/flow/FlyingOffers.h"
#include "level/flow/TargetBoard.h"
#include "ui/Tags.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

constexpr const char* kHand = "Guide/Hand_0.png";

class Opening : public FlowTest {
protected:
    // The same cells go into both lists, so the cells that a step lights are also the two it wants
    // swapped. Without cells both lists stay empty.
    static StepInfo Step(int type, std::vector<int> cells = {})
    {
        StepInfo step;
        step.Type = type;
        step.BearSource = "Guide/Pixie.png";
        step.HighLightGem = cells;
        step.NeedChangeGem = cells;
        return step;
    }

    void PlayWithTutorial(std::vector<StepInfo> steps)
    {
        // The guide is stored after Enter and has to be there before the opening reaches the point
        // where it looks for one. The wait for m_bStartOver ensures that the decision to show the
        // tutorial has been taken when the caller checks it.
        Enter("plain");
        CConfigFileMgr::instance()->getGuideInfo()[dev::kFixtureStage] = {{0, std::move(steps)}};
        ASSERT_TRUE(m_game.WaitUntil([] { return State().m_bStartOver; }));
    }

    static float TimeScale() { return engine::Director::Current().TimeScale(); }

    /// The counts of the targets that an icon drawn after them covers, on the board that drops in or in the slots.
    static std::vector<std::string> CoveredCounts()
    {
        // The icons are gathered in the order of the walk, which the search below takes as the
        // order of drawing.
        std::vector<const engine::Node*> icons;
        dev::ForEachShown([&icons](const engine::Node& node, int) {
            if (dev::Fits("ChooseItemLayer/Element_*.png", node.Describe()))
                icons.push_back(&node);
        });
        std::vector<std::string> covered;
        for (auto icon = icons.begin(); icon != icons.end(); ++icon) {
            const engine::Node* count = (*icon)->ChildByTag(ui::kTagCountLabel);
            if (!count)
                continue;
            // Only an icon later in the list can hide this count, so earlier ones are not
            // compared. A count under two icons is reported twice, once for each.
            for (auto later = std::next(icon); later != icons.end(); ++later) {
                if ((*later)->WorldBox().Intersects(count->WorldBox()))
                    covered.push_back(count->Describe() + " under " + (*later)->Describe());
            }
        }
        return covered;
    }
};

TEST_F(Opening, MoreThanThreeTargetsAllGetASlotAndAreCounted)
{
    // The last four counts add up to 21, which leaves a weight of 9 for the 9000 of target 0 in
    // the total of 30.
    Play("plain", [](StageInfo& level) { level.Target.Value = {{0, 9000}, {1, 2}, {2, 9}, {3, 9}, {34, 1}}; });
    EXPECT_FLOAT_EQ(TimeScale(), 1.8f);
    EXPECT_EQ(Get<TargetBoard>().TotalWeight(), 30);

    // The double bomb matches no target, and the third gem of kind 1 exceeds its count of 2. So
    // the weight falls by 2 only, from 30 to 28, and the sound and the tick come once.
    Get<TargetBoard>().UpdateTargetShow(PieceKind::Special, SpecialKind::DoubleBomb);
    for (int piece = 0; piece < 3; ++piece)
        Get<TargetBoard>().UpdateTargetShow(PieceKind::Element, 1);
    EXPECT_EQ(TimesHeard("sound/New/AchieveTarget.mp3"), 1);
    EXPECT_EQ(Shown("GameLayer/ui_Choose_item_Choosed.png"), 1);
    EXPECT_EQ(Get<TargetBoard>().RemainingWeight(), 28);
}

TEST_F(Opening, EveryTargetCountStaysInSightWhileTheIconsBesideItPulse)
{
    const std::map<int, int> kTargets[] = {{{1, 29}, {2, 32}}, {{1, 29}, {2, 32}, {3, 30}}};
    for (const std::map<int, int>& targets : kTargets) {
        Enter("plain", [&targets](StageInfo& level) { level.Target.Value = targets; });
        // On the board that drops in, every icon pulses at once; then they fly to their slots.
        std::set<std::string> covered;
        // The condition is evaluated again and again while the game runs, which makes it the place
        // to collect from every frame it sees. The set merges a fault that lasts for many frames
        // into one entry.
        ASSERT_TRUE(m_game.WaitUntil([&covered] {
            std::ranges::copy(CoveredCounts(), std::inserter(covered, covered.end()));
            return dev::BoardIsReady();
        }));
        EXPECT_THAT(covered, testing::IsEmpty()) << targets.size() << " targets";
        // One hit on each target sets the icons in the slots pulsing, which the next 30 frames
        // watch.
        for (const auto& [color, count] : targets)
            Get<TargetBoard>().UpdateTargetShow(PieceKind::Element, color);
        for (int frame = 0; frame < 30; ++frame) {
            m_game.Step();
            ASSERT_THAT(CoveredCounts(), testing::IsEmpty()) << targets.size() << " targets, frame " << frame;
        }
    }
}

TEST_F(Opening, TheHintSwingsAfterSixIdleSecondsAndComesToRest)
{
    Play("plain");
    // The sprite has to appear within the limit of 6 and be gone again a second later, leaving a
    // board without faults.
    ASSERT_TRUE(m_game.WaitUntil([] { return static_cast<bool>(State().m_pNoticeSprite1); }, 6));
    m_game.Wait(1);
    EXPECT_FALSE(State().m_pNoticeSprite1);
    EXPECT_EQ(dev::BoardFault(), "");
}

TEST_F(Opening, ChosenBoostersBecomeSpecialsAndAFreeOneCostsNothing)
{
    // Stock and choices have to be in place before Play, because the specials are put on the board
    // during the opening.
    dev::SetItemCount(1, 2);
    dev::SetItemCount(3, 2);
    CGameRunningDataMgr::instance()->ChooseItem(1);
    CGameRunningDataMgr::instance()->ChooseItem(3, true);
    Play("plain");
    EXPECT_THAT(Specials(),
                UnorderedElementsAre(SpecialKind::Butterfly, SpecialKind::SquareBomb, SpecialKind::ColorBall));
    // Both items start at 2. Item 1 is paid for and drops to 1; item 3 was chosen with the flag
    // for a free one and stays at 2.
    EXPECT_EQ(GameStatus().GetItemNum(1), 1);
    EXPECT_EQ(GameStatus().GetItemNum(3), 2);
    EXPECT_FLOAT_EQ(TimeScale(), 1.8f);
}

TEST_F(Opening, TheGiftOfMovesAndThenACardWonByVideo)
{
    GameStatus().m_bAdGift = true;
    Enter("plain", [](StageInfo& level) { level.Buff = {2, 3, 1, 2}; });
    // Stored after Enter and before the first card is tapped; the check at the end expects one
    // failure more, 3.
    GameStatus().SaveNewestLevelFailureTimes(2);
    TapOn("Buff/Buff_Card_Free_0.png");
    EXPECT_EQ(State().m_nLeftStep, 28);
    TapOn("Buff/Buff_StartLevel_0.png");
    Settle();
    EXPECT_EQ(Specials().size(), 1u);
    EXPECT_EQ(GameStatus().m_nNewestLevelFailureTimes, 3);
}

TEST_F(Opening, ATutorialTakesOnlyTheShownSwapAndRunsOnce)
{
    PlayWithTutorial({Step(0), Step(1, {2, 9})});
    EXPECT_FLOAT_EQ(TimeScale(), 1.2f);
    EXPECT_EQ(GameStatus().GetStageGuideStatus(dev::kFixtureStage), 1);
    // The speech step is still up, so this swap makes no move: the hand of the second step appears
    // and the used steps are still 0 below.
    MakeFirstMatch();
    ASSERT_TRUE(Await(kHand));
    // These are not the cells that the step shows, so the swap has to be ignored.
    dev::SwapCells(m_game, {0, 2}, {0, 3});
    m_game.Wait(1);
    EXPECT_EQ(State().m_nUsedStep, 0);

    MakeFirstMatch();
    Settle();
    EXPECT_EQ(State().m_nUsedStep, 1);
    EXPECT_FALSE(State().m_bInGuide);
    EXPECT_FLOAT_EQ(TimeScale(), 1.8f);
    // No gem may keep a raised drawing order of 10000 or more once the tutorial has ended.
    for (const BlankDes& cell : Board().getBlankInfo())
        EXPECT_LT(cell.m_pElementSprite->ZOrder(), 10000);

    // The first run left the stage's guide status at 1, so even a valid tutorial does not start
    // again.
    PlayWithTutorial({Step(0)});
    EXPECT_FALSE(State().m_bInGuide);
}

TEST_F(Opening, ATutorialThatCannotBeShownDoesNotStart)
{
    // In turn: no steps at all, a swap with one cell instead of two, and a lone step of type 3
    // without and with a cell.
    const std::vector<StepInfo> broken[] = {{}, {Step(0), Step(1, {2})}, {Step(3)}, {Step(3, {4})}};
    for (const std::vector<StepInfo>& steps : broken) {
        PlayWithTutorial(steps);
        EXPECT_FALSE(State().m_bInGuide);
    }
}

TEST_F(Opening, TwoOffersCrossTheNewestLevelAndNoThird)
{
    PlayAsStage(4);
    std::vector<int> startSeconds;
    bool flying = false;
    for (int second = 0; second < 150; ++second) {
        m_game.Wait(1);
        // std::exchange stores the new state and returns the old one, so the condition holds only
        // in the second in which an offer appears. One in sight from 20 to 24 is noted once, as
        // 20.
        if (!std::exchange(flying, Level().Layer().ChildByTag(kTagFlyingOffer) != nullptr) && flying)
            startSeconds.push_back(second);
    }
    // ElementsAre also fixes the number of entries, so a third offer within the 150 seconds fails
    // the test.
    EXPECT_THAT(startSeconds, ElementsAre(testing::Gt(14), testing::Gt(45)));
}

TEST_F(Opening, AFlyingGiftBecomesASpecial)
{
    Play("plain");
    Get<FlyingOffers>().ShowFlyingGift();
    TapOn("FlyRedAni");
    ASSERT_TRUE(Await("AwardLayer"));
    // The award may need several taps to close. The limit of ten keeps a layer that never closes
    // from hanging the test; the check on the specials then decides.
    for (int taps = 0; taps < 10 && Shown("AwardLayer") > 0; ++taps) {
        m_game.Wait(1);
        m_game.Tap({320, 20});
    }
    EXPECT_EQ(Specials().size(), 1u);
}

} // namespace
