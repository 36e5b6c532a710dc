/*
 * Tells a two-line story at the first failure of a hard level, and shows that its booster is now
 * free to use. StartIfDue blocks touches for half a second, and CheckAndHandleGuide then picks the
 * dialogue and starts ShowStory. A tap on the mask ends the first line, and a tap on a slot ends
 * the second. OverStory clears the screen and calls ShowStory again, which calls `m_onOver` once
 * the lines have run out.
 */
#include "panels/failure/FailureStory.h"

#include "core/CGameStatusMgr.h"
#include "panels/board/BoardLayout.h"
#include "panels/board/LevelBoardPanel.h"
#include "ui/Guide.h"
#include "ui/Ui.h"

using namespace engine;

namespace panels {
namespace {

constexpr int kLineCount = 2;
/// The stories' dialogues follow one another, two for each.
constexpr int kFirstDialogue = 320;

constexpr int kTagCover = 13333;
constexpr int kTagStoryMask = 3001;
constexpr int kTagSpeech = 3002;
constexpr int kTagArrow = 110;
constexpr int kMaskZ = 300;

/// Where the big infinite mark lands on the slot of each story.
constexpr Vec2 kInfinitePoints[] = {{98, 22}, {97, 22}, {105, 22}};

} // namespace

const HardLevel* FailureStory::CheckGuide()
{
    const CGameStatusMgr& status = GameStatus();
    const HardLevel* hard = FindHardLevel(status.GetCurrentStage());
    // The failure has to be counted before this is asked, as the count must be exactly 1. The
    // level must also be the furthest one reached, with its story not yet told.
    const bool isDue = hard && status.m_nGameType == GameTypeMain && status.GetReachStage() == hard->level &&
                       status.GetHardFailure(hard->number) == 1 && status.GetHardGuide(hard->number) == 0;
    return isDue ? hard : nullptr;
}

void FailureStory::StartIfDue()
{
    if (!CheckGuide())
        return;

    // The cover keeps the player from tapping the panel before the story appears.
    ui::AddTouchCover(m_panel, 21, kTagCover).SwallowTouches();
    m_panel.After(0.5f, "StoryReadyDelaySheduler", [this] { CheckAndHandleGuide(); });
}

void FailureStory::CheckAndHandleGuide()
{
    // Removed before the check, so that the panel takes touches again even if the story is no
    // longer due.
    m_panel.RemoveChildByTag(kTagCover);
    m_pLevel = CheckGuide();
    if (!m_pLevel)
        return;

    m_nStoryStep = 0;
    m_bStoryShowing = true;
    m_nStoryType = m_pLevel->number;
    // Story 1 has the dialogues 320 and 321, story 2 has 322 and 323, and story 3 has 324 and 325.
    const int firstWords = kFirstDialogue + kLineCount * (m_nStoryType - 1);
    m_vStoryWords = {firstWords, firstWords + 1};
    ShowStory();
    // Saved as soon as the first line is up, so a player who leaves halfway does not get the story
    // again.
    GameStatus().SaveHardGuide(m_pLevel->number);
}

void FailureStory::ShowStory()
{
    // The step is the index of the line to show next, so 2 means that both have been shown. The
    // flag falls before `m_onOver`, which then finds the story finished.
    if (m_nStoryStep >= std::ssize(m_vStoryWords)) {
        m_bStoryShowing = false;
        m_onOver();
        return;
    }

    Node& board = m_panel.Board();
    ui::AddSprite(board, "Guide/GuideMask.png", board.Center(), kMaskZ, kTagStoryMask)
        .Scaled(2)
        .Faded(0)
        .Run(FadeTo(0.2f, 255))
        .OnTouch({.ended = [this] {
            // By the time of a touch the step has moved on, so 1 means that the first line is on
            // the screen. During the second line the mask ignores taps, and the player has to tap
            // the slot.
            if (m_nStoryStep == 1)
                OverStory();
        }});
    AddSpeech();
    if (m_nStoryStep == 1)
        RevealFreeBooster();
    ++m_nStoryStep;
}

void FailureStory::AddSpeech() const
{
    // The step has not moved on yet here, so 0 is the first line. That one stands high with the
    // sad pixie, the second low with the cheering one.
    const bool isFirst = m_nStoryStep == 0;
    const float x = ui::Origin().x + 355;

    StepInfo line;
    line.Words = m_vStoryWords[m_nStoryStep];
    line.PanelIntPos = {x, isFirst ? ui::Origin().y + 680 : 280};
    line.PanelMovePos = {x, isFirst ? ui::Origin().y + 480 : 180};
    line.BearSource = isFirst ? "Guide/Pixie_Sad.png" : "Guide/Pixie_Cheering.png";
    line.BearPosX = {2, 22};
    line.BearScale = 0.72f;
    ui::AddGuideFigure(ui::AddSpeechPanel(m_panel, line, ui::SpeechPlacement::AsWritten, 10).Tagged(kTagSpeech), line);
}

void FailureStory::RevealFreeBooster()
{
    Node& slot = *m_panel.Slots().SlotOf(m_pLevel->item);
    // Lifts the slot above the mask, where it stays bright and can be tapped.
    slot.Parent()->SetZOrder(kMaskZ + 1);
    if (Node* count = slot.ChildByTag(BoosterSlots::kTagStoryCount))
        count->Run(Sequence(Parallel(FadeTo(0.2f, 10), ScaleTo(0.2f, 1.5f)), RemoveSelf()));

    // The mark shrinks from 0.6 to 0.125, swells briefly to 0.14 and settles, half a second in
    // all. The small marks of the slot then take its place.
    ui::AddSprite(slot, "ChooseItemLayer/Game_Open_BigInfinite.png", kInfinitePoints[m_nStoryType - 1], 5,
                  BoosterSlots::kTagStoryCount)
        .Scaled(0.6f)
        .Run(Sequence(ScaleTo(0.3f, 0.125f), ScaleTo(0.1f, 0.14f), ScaleTo(0.1f, 0.125f),
                      Call([this](Node& mark) { BigInifiteScaleCallBack(mark); })));
}

void FailureStory::BigInifiteScaleCallBack(Node& mark) const
{
    // The slot is fetched first, since the mark has no parent once it is removed.
    Node& slot = *mark.Parent();
    mark.RemoveFromParent();
    if (Node* free = slot.ChildByTag(BoosterSlots::kTagFreeMark))
        free->SetVisible(true);

    // A quick player has tapped the slot already, and nothing would take the arrow away again.
    if (Node* infinite = slot.ChildByTag(BoosterSlots::kTagCount))
        infinite->SetVisible(!slot.ChildByTag(BoosterSlots::kTagCheckMark));
    // A missing speech panel means that the line is over already.
    if (!m_panel.ChildByTag(kTagSpeech))
        return;

    ui::AddGuideArrow(slot, {-20, slot.Height() / 2 + 30}, {-20, 0})
        .Anchored(anchors::kRight)
        .Rotated(-90)
        .Z(5)
        .Tagged(kTagArrow);
}

void FailureStory::OnSlotTapped(int boosterId)
{
    // Slots are also tapped outside a story, and those taps must not start ShowStory.
    if (!m_bStoryShowing)
        return;

    OverStory();
    m_panel.Slots().SlotOf(boosterId)->RemoveChildByTag(kTagArrow);
}

void FailureStory::OverStory()
{
    // The short pause separates the lines. After the second line the same call ends the story.
    m_panel.After(0.1f, "StoryDelaySheduler", [this] { ShowStory(); });
    m_panel.RemoveChildByTag(kTagSpeech);
    m_panel.Board().RemoveChildByTag(kTagStoryMask);
}

} // namespace panels
