/*
 * Decides when the board has come to rest and what that means for the level. ContinusEraseOver
 * closes a cascade: it waits for busy cells, lets due conveyors move, and then looks for spent
 * bombs, met targets and used-up moves. DeduceStep books a move and counts the bombs down, but
 * leaves the verdict to that later check. The methods work together through the flags in State(),
 * above all m_bGameOver, which stops further verdicts and sends later cascades to EndBonus
 * instead.
 */
#include "level/flow/RoundReferee.h"

#include "level/LevelNodes.h"
#include "level/LevelTags.h"
#include "level/board/Conveyors.h"
#include "level/board/ElementLook.h"
#include "level/board/obstacles/AroundObstacles.h"
#include "level/board/obstacles/SnailCats.h"
#include "level/erase/ComboFeedback.h"
#include "level/erase/EffectRules.h"
#include "level/flow/Attempt.h"
#include "level/flow/ContinueOffer.h"
#include "level/flow/EndBonus.h"
#include "level/flow/LevelClock.h"
#include "level/flow/LevelExit.h"
#include "level/flow/LevelMath.h"
#include "level/flow/SkyBonusOffer.h"
#include "level/flow/TargetBoard.h"
#include "level/flow/TopBar.h"
#include "level/flow/Tutorial.h"
#include "rules/GameRulesInferface.h"
#include "ui/Animations.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kWarningMoves = 5;
constexpr int kSkyBonusLeavesAtMoves = 2;

bool AnyCellIn(const std::vector<BlankDes>& cells, std::initializer_list<int> states)
{
    return std::ranges::any_of(cells, [states](const BlankDes& cell) {
        return cell.Exists() && std::ranges::find(states, cell.m_nStatus) != states.end();
    });
}

} // namespace

bool RoundReferee::CheckContinueOverStatusNormal()
{
    LevelState& state = State();
    // Specials that have left the scene would otherwise keep the queue filled and the round open
    // for good.
    std::erase_if(state.m_vSpecialEraseQueue, [](const Handle<Sprite>& special) { return !special.IsChild(); });
    const bool busy = !state.m_vSpecialEraseQueue.empty() ||
                      AnyCellIn(Board().getBlankInfo(), {CellState::Empty, CellState::Moving, CellState::Erasing});
    // Notes that a close is still owed; ContinusEraseOver takes the note back when it goes
    // through.
    if (busy)
        state.m_bContinueOverPending = true;
    return !busy;
}

bool RoundReferee::IsAnythingFlying() const
{
    return State().m_nButterFlyNum != 0 || State().m_nFireworksNum != 0;
}

bool RoundReferee::ContinusEraseOver(bool force)
{
    // The check stands first so that it runs even when forced, and clears the queue of specials
    // that are gone. Force then only overrides its result.
    if (!CheckContinueOverStatusNormal() && !force)
        return false;

    LevelState& state = State();
    state.m_bContinueOverPending = false;
    // Conveyors move when nothing can be erased, flies or flows. Once they are under way, the
    // check below reports the board as unsettled, and the verdict waits for a later close.
    if (state.m_nRiverStatus == RiverStatus::Due && !Rules().CheckHaveSomeElementCanErase() && !IsAnythingFlying() &&
        Rules().Flow() == 0)
        Get<Conveyors>().DoRiverMove();
    const bool settled = CheckGameStatusNomal(false);
    state.m_bInRound = false;

    // A bomb goes off on a board at rest, which has been judged: a stuck one is offered no continue.
    if (state.m_bGameOver)
        Get<EndBonus>().HandleGameOverSpecialItems();
    else if (settled && !ExplodeTimeBombs())
        CheckAndHandleGameOver();

    state.m_pWordsMask->SetVisible(false);
    if (!state.m_bGameOver) {
        state.m_fNoticeTime = 0;
        JudgePraise();
    }
    return true;
}

void RoundReferee::JudgePraise()
{
    LevelState& state = State();
    if (!std::exchange(state.m_bPraisePending, false))
        return;
    const int grade = Get<ComboFeedback>().GetAwardNoticeTimes(state.m_nContinusEraseNum, state.m_nEraseElementNum,
                                                               state.m_nSpecialFireNum);
    // The order matters: a grade that is too low leaves m_bCanPraise set, so a better cascade can
    // still use it.
    const bool praised = grade >= kLeastPraise && std::exchange(state.m_bCanPraise, false);
    if (!state.m_bInGuide || Get<Attempt>().StageId() != kEnergyTutorialStage)
        Get<Tutorial>().OverGuideStep(false);
    if (praised)
        Get<ComboFeedback>().ShowContinusEraseShow();
}

// More than a query. On the way it may erase what has fallen into place or start the conveyors,
// and it returns false when it does. When it returns true, it has also closed the round through
// ContinueEraseOver. Swapping cells count as unrest here, while CheckContinueOverStatusNormal
// looks for empty ones instead.
bool RoundReferee::CheckGameStatusNomal(bool allowRiver)
{
    const LevelState& state = State();
    // Two specials that slide into each other leave their cells at rest, yet their round has only just begun.
    if (AnyCellIn(Board().getBlankInfo(), {CellState::Moving, CellState::Erasing, CellState::Swapping}) ||
        state.m_bSpecialItemChange || state.m_nRiverStatus == RiverStatus::Moving)
        return false;
    if (Rules().CheckHaveSomeElementCanErase()) {
        // What broke before the targets are shown could not be counted.
        if (Get<TargetBoard>().AreTargetsShown())
            Rules().CheckAndHandleDropErase();
        return false;
    }
    if (Rules().Flow() != 0 || IsAnythingFlying())
        return false;
    if (!state.m_bGameOver && Get<Conveyors>().HasConveyors() && state.m_nRiverStatus == RiverStatus::Due) {
        if (allowRiver)
            Get<Conveyors>().DoRiverMove();
        return false;
    }
    // Comes after the conveyors, so whatever is counted here holds back the end of the round but
    // not their start.
    if (state.m_nFlyingNum != 0)
        return false;
    // A match in which nothing fell has no cascade whose end would close the round.
    State().m_bInRound = false;
    Rules().ContinueEraseOver();
    return true;
}

void RoundReferee::CheckAndHandleGameOver()
{
    // The first elements fall before the targets are known, and no targets would be targets met. A board whose
    // judgement waits may yet prove stuck, and what to offer then is not known.
    if (State().m_bGameOver || !Get<TargetBoard>().AreTargetsShown() || Rules().IsBoardJudgementDue() ||
        ExplodeTimeBombs())
        return;
    // Targets come before moves, so a level whose last move meets them is won although m_nLeftStep
    // is 0.
    if (Get<TargetBoard>().AreAllMet()) {
        DeclareVictory();
    } else if (State().m_bBoardSealed) {
        // More moves or time would be bought for a board that takes none. Spent ones lose the level as ever.
        if (State().m_nLeftStep < 1)
            Get<LevelExit>().Fail();
        else
            Get<LevelExit>().LeaveSealedBoard();
    } else if (State().m_nLeftStep < 1) {
        // Set before the offer is made, so that another check cannot make it twice.
        State().m_bGameOver = true;
        Get<ContinueOffer>().DoRecoverShow(Get<Attempt>().IsTimeLevel() ? RecoverType::Time : RecoverType::Moves);
    }
}

bool RoundReferee::ExplodeTimeBombs()
{
    // What a bomb's continue offers depends on whether the board is stuck.
    if (Rules().IsBoardJudgementDue())
        return false;
    bool exploded = false;
    for (const BlankDes& cell : Board().getBlankInfo()) {
        // Looks at the slot itself. A bomb still in a cell's block stack counts down too, but
        // cannot go off from there.
        if (cell.m_nSlotBlockType != BlockType::TimeBomb || cell.m_nCounter >= 1)
            continue;
        // The loop goes on after the first hit: all spent bombs show their blast, while the sound
        // and the offer come once.
        exploded = true;
        if (cell.HasSprite())
            ui::PlayOnce(*cell.m_pElementSprite, kTimeBombAnimation, 1, cell.m_pElementSprite->Center(), kZEffect);
    }
    if (!exploded)
        return false;

    PlaySound("sound/New/TimeBomb_Bomb.mp3");
    // Both flags are set at once, as the offer comes half a second later and no move or second
    // verdict may slip in between.
    State().m_bGameOver = true;
    State().m_bCanOperate = false;
    Layer().After(0.5f, "DelayBombOverSheduler", [this] { Get<ContinueOffer>().DoRecoverShow(RecoverType::TimeBomb); });
    return true;
}

void RoundReferee::DeclareVictory()
{
    State().m_bGameOver = true;
    m_bWon = true;

    CellList specials;
    Rules().GetSpecialItems(specials);
    Attempt& attempt = Get<Attempt>();
    // The moves left are noted down before the end bonus starts, and the coins are worked out from
    // that same number.
    attempt.m_nVictoryLeftStep = State().m_nLeftStep;
    attempt.m_nAwardMoney +=
        LeftoverCoins(attempt.IsAtFrontier(), static_cast<int>(specials.size()), attempt.m_nVictoryLeftStep);

    Rules().SetDataFlag(DataFlag::GameOver);
    Layer().After(0.2f, "GameOverTimer", [this] { Get<EndBonus>().HandleGameOverSpecialItems(); });
    Layer().RemoveChildByTag(kTagSelectionRing);
}

void RoundReferee::DeduceStep()
{
    if (Get<Attempt>().IsTimeLevel())
        return;

    LevelState& state = State();
    --state.m_nLeftStep;
    ++state.m_nUsedStep;
    // Both marks are tested for equality, so they are met once on the way down. Added moves can
    // bring them back: 1 left plus 5 makes 6, and the next move warns again.
    if (state.m_nLeftStep == kWarningMoves && !state.m_bGameOver)
        Get<LevelClock>().NotifyFiveSteps();
    else if (state.m_nLeftStep == kSkyBonusLeavesAtMoves)
        Get<SkyBonusOffer>().Withdraw();

    Rules().SetDataFlag(DataFlag::StepMade, 1);
    if (!state.m_bGameOver)
        CountDownTimeBombs();
    // Below zero the bar keeps the last number it was given.
    if (state.m_nLeftStep >= 0)
        Get<TopBar>().UpdateStepShow();
    if (state.m_nLeftStep < 1)
        state.m_bStepOver = true;
}

void RoundReferee::CountDownTimeBombs()
{
    // Takes the counter by reference, so the stored number falls even when there is no node to
    // show it on.
    const auto countDown = [](int& counter, Node* bomb) {
        --counter;
        if (bomb)
            ShowBombCount(*bomb, counter);
    };
    for (BlankDes& cell : Board().getBlankInfo()) {
        const auto covered =
            std::ranges::find(cell.m_vecBlockStack, BlockType::TimeBomb, &SpecialElementDataDes::m_nType);
        // A cell counts down one bomb per move: the one in the slot if there is one, otherwise the
        // first found in its stack.
        if (cell.m_nSlotBlockType == BlockType::TimeBomb)
            countDown(cell.m_nCounter, cell.m_pElementSprite.Get());
        else if (covered != cell.m_vecBlockStack.end())
            countDown(covered->m_nCounter, covered->m_pNode.Get());
    }
}

void RoundReferee::AddStep(int count)
{
    // Lifts the flag that DeduceStep raised. Neither the top bar nor m_bGameOver is touched here.
    State().m_nLeftStep += count;
    State().m_bStepOver = false;
}

void RoundReferee::DoAfterRoundOver()
{
    Get<SnailCats>().HandleButterFly();
    Get<AroundObstacles>().CheckAndHandleLightAllLight();
}
