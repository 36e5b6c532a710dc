/*
 * Shows the selection ring, animates swaps and starts the consequences of a valid one.
 * `ChangeTwoElement` notes the two cells, books a valid move through `BeginMove` and starts the
 * slides; a refused swap goes there and back without booking a move. The slides run on the
 * sprites, but a separate marker node times their end: its callback brings the cells to rest,
 * releases the action lock, and then either fires a joined pair of specials or has the rules look
 * for matches. The noted cells must stay unchanged until that callback has run.
 */
#include "level/board/SwapView.h"

#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "level/ActionLock.h"
#include "level/LevelNodes.h"
#include "level/LevelTags.h"
#include "level/board/Conveyors.h"
#include "level/board/ElementLook.h"
#include "level/erase/ElementBreak.h"
#include "level/erase/SpecialEffects.h"
#include "level/erase/SpecialPairs.h"
#include "level/flow/IdleHint.h"
#include "level/flow/LevelExit.h"
#include "level/flow/RoundReferee.h"
#include "level/flow/Tutorial.h"
#include "ui/Tags.h"

using namespace engine;

namespace {

constexpr float kSwapTime = 0.2f;

int CurrentStage()
{
    return CGameStatusMgr::instance()->GetCurrentStage();
}

Vec2 Midpoint(const BlankDes& a, const BlankDes& b)
{
    return Lerp(PositionOf(a), PositionOf(b), 0.5f);
}

/// Specials of kinds that act on each other meet in one cell instead of changing places.
bool MeetInOneCell(const BlankDes& a, const BlankDes& b)
{
    // Two colour balls meet, and so do two specials of which neither is a ball; a ball and another
    // special change places.
    const auto isBall = [](const BlankDes& cell) { return cell.m_nSpecialKind == SpecialKind::ColorBall; };
    return a.IsSpecial() && b.IsSpecial() && isBall(a) == isBall(b);
}

Action zOrderDown()
{
    return SetZ(kZElement - 1);
}

Action ZorderUp()
{
    return SetZ(kZElement + 1);
}

/// Half of a refused swap. The element in front swells on its way, the one behind shrinks.
Action Pass(Vec2 to, bool inFront)
{
    // The two scalings last 0.1 seconds each, which fills the 0.2 of the move, and they cancel
    // out: 1.25 times 1 / 1.25 is 1.
    const float swell = inFront ? 1.25f : 0.8f;
    return Sequence(inFront ? ZorderUp() : zOrderDown(),
                    Parallel(MoveTo(kSwapTime, to), Sequence(ScaleBy(0.1f, swell), ScaleBy(0.1f, 1 / swell))));
}

} // namespace

void SwapView::ShowHighLight(int cell, bool show)
{
    // After the game is over a ring can still be taken away, but none is added.
    if (show && State().m_bGameOver)
        return;
    // Removing the old ring first keeps it at one ring when the selection goes from cell to cell.
    Layer().RemoveChildByTag(kTagSelectionRing);
    if (!show)
        return;

    if (CurrentStage() == kHammerTutorialStage && Get<Tutorial>().IsOnSwapStep())
        Get<Tutorial>().OverGuideStep(false);
    PlaySound("sound/ElementClick.mp3");
    Layer()
        .Add<Armature>("GameLayer/actions/EdgeFX.ExportJson")
        .At(PositionOf(Cell(cell)) + Vec2(0, -2))
        .Z(11)
        .Tagged(kTagSelectionRing)
        .Play(0);
}

bool SwapView::CheckBeInActions(int cellA, int cellB) const
{
    const BlankDes& a = Cell(cellA);
    const BlankDes& b = Cell(cellB);
    const auto isStill = [](const BlankDes& cell) { return cell.IsAtRest() || cell.m_nStatus == CellState::Empty; };
    // An empty cell counts as still, so an element may move into one; two cells without a sprite
    // have nothing to swap.
    return !((a.HasSprite() || b.HasSprite()) && isStill(a) && isStill(b));
}

void SwapView::ChangeTwoElement(int cellA, int cellB, bool valid)
{
    Layer().RemoveChildByTag(kTagSelectionRing);
    if (State().m_bGameOver)
        return;
    // Either swap may take an element that the hint is swinging, and moves add up.
    Get<IdleHint>().Stop();
    if (valid)
        BeginMove();

    // `changeOverCallBack` reads these when the slide has ended, long after this call has
    // returned.
    m_nSwapCellA = cellA;
    m_nSwapCellB = cellB;
    BlankDes& a = Cell(cellA);
    BlankDes& b = Cell(cellB);
    Layer().Add<Particles>("GameLayer/actions/tx_jh_lz.plist").At(Midpoint(a, b)).Z(1000050).RemoveWhenFinished();
    if (valid)
        PlayValidSwap(a, b);
    else if (!Rules().CheckHavePaddleBetweenTwoBlanks(cellA, cellB))
        PlayRefusedSwap(a, b);
}

void SwapView::BeginMove()
{
    LevelState& state = State();
    state.m_bGuideStepDone = true;
    // The backdrop has to be looked for before the loop further down removes it.
    if (state.m_bInGuide && CurrentStage() == kEnergyTutorialStage && Layer().ChildByTag(ui::kTagGuideBackdrop))
        Get<Tutorial>().OverGuideStep(false);

    // While this is set, `TargetFlights::Land` skips its test for the end of the level, except for
    // birds.
    state.m_bInRound = true;
    state.m_bCanPraise = true;
    state.m_bBeeCoverBroken = false;
    state.m_bSackBeeCover = false;
    state.m_fNoticeTime = 0;
    state.m_nContinusEraseNum = 0;
    state.m_nEraseElementNum = 0;
    state.m_nSpecialFireNum = 0;
    state.m_nComposePraiseLevel = -1;
    state.m_mapGeneratedSpecialFlag.clear();

    CountFirstMove();

    for (const int tag : {ui::kTagGuideBackdrop, ui::kTagGuideHand, ui::kTagGuideFigure, ui::kTagGuideButton})
        Layer().RemoveChildByTag(tag);
    Get<RoundReferee>().DeduceStep();
}

void SwapView::CountFirstMove()
{
    // `exchange` sets the flag and returns its old value, so the report and the loss of a life
    // happen on the first call alone.
    if (std::exchange(State().m_bBeginOperate, true))
        return;
    DoAfterBeginOperate();
    TakeLife();
}

void SwapView::DoAfterBeginOperate()
{
    CGameStatusMgr& status = *CGameStatusMgr::instance();
    CJniCALLMgr& java = *CJniCALLMgr::instance();
    const int stage = status.GetCurrentStage();
    java.SendAdsEvent(AdsEventLevelStage, LevelStageStarted, stage);
    java.SendFireBaseEvent(FireBaseEventLevelResult, LevelResultStarted, stage);
    // Read before the score of 1 is stored, which would hide a first try.
    if (status.GetRecordData(stage)->HighScore == 0)
        java.SendFireBaseEvent(FireBaseEventLevelResult, LevelResultFirstTry, stage);
    // A score of 1 marks the level as tried.
    status.UpdateStageScore(stage, 1);
}

void SwapView::TakeLife()
{
    CGameStatusMgr& status = *CGameStatusMgr::instance();
    // Each of these game types has its own store of lives; any other type loses nothing here.
    if (status.m_nGameType == GameTypeMain) {
        Get<LevelExit>().CheckAndHandleDeduceHealth();
    } else if (status.m_nGameType == GameTypeLightSky) {
        status.SaveLightHealthNumber(SaturatingAdd(status.m_nSkyHealth, -1));
        if (status.m_nSkyHealth < 1)
            status.SaveLightHealthRecoveTime();
    } else if (status.m_nGameType == GameTypeSkyArena) {
        status.SaveSkyArenaLives(SaturatingAdd(status.m_nSkyArenaLives, -1));
    }
}

void SwapView::PlayValidSwap(BlankDes& a, BlankDes& b)
{
    // Indexes that differ by 1 are neighbours in a row: 12 and 13 leave the effect level, while 12
    // and 21 turn it by 90 degrees.
    const bool vertical = std::abs(a.m_nIndex - b.m_nIndex) != 1;
    PlayEffectOnce(Layer(), "GameLayer/actions/ElementSwap.ExportJson", 0)
        .At(Midpoint(a, b) + Vec2(0, -10))
        .Rotated(vertical ? 90 : 0)
        .Z(1000049);

    if (MeetInOneCell(a, b)) {
        // Just the sprite of `b` moves, onto `a`, and neither cell enters the swapping state.
        Slide(b, a);
    } else {
        // The state goes to the cell that receives a sprite: if `b` has none, `b` is swapping and
        // `a` keeps its state.
        if (a.HasSprite())
            b.m_nStatus = CellState::Swapping;
        if (b.HasSprite())
            a.m_nStatus = CellState::Swapping;
        Slide(a, b);
        Slide(b, a);
        Layer().After(kSwapTime, "DelayChangeMusicCallBack", [] { PlaySound("sound/ElementChange.mp3"); });
    }

    // A blast that is still running may take either sprite on its way, so a marker keeps the time.
    Sprite& marker = Layer().Add<Sprite>(kPlaceholderPicture);
    // The lock is held in the marker's name until `changeOverCallBack` releases it.
    Get<ActionLock>().Take(marker);
    marker.Run(Sequence(Delay(kSwapTime), Call([this](Node& self) { changeOverCallBack(self); }), RemoveSelf()));
    Get<Conveyors>().MakeStepDue();
}

void SwapView::Slide(const BlankDes& from, const BlankDes& to)
{
    if (!from.HasSprite())
        return;
    StopFidgeting(*from.m_pElementSprite);
    // The offset comes from `from`, whose record still describes the moving element, because the
    // records are exchanged later.
    const Vec2 place = PositionOf(to) + RestOffset(from);
    from.m_pElementSprite->Run(Sequence(MoveTo(kSwapTime, place), SettleHome(to)), kActionCarry);
}

void SwapView::PlayRefusedSwap(const BlankDes& a, const BlankDes& b)
{
    const auto thereAndBack = [this](const BlankDes& home, const BlankDes& other, bool leavesInFront) {
        if (!home.HasSprite())
            return;
        StopFidgeting(*home.m_pElementSprite);
        // A blast's push that begins on the way would add its return to the arrival's: the return home ends it.
        home.m_pElementSprite->Scaled(GetResScale())
            .Run(Sequence(Pass(PositionOf(other), leavesInFront), Pass(RestPosition(home), !leavesInFront),
                          SettleHome(home)),
                 kActionRefusedSwap);
    };
    // `a` leaves behind and returns in front, `b` the other way round, so the two are on different
    // levels both times they cross.
    thereAndBack(a, b, false);
    thereAndBack(b, a, true);
    PlaySound("sound/ElementChangeFail.mp3");
}

void SwapView::changeOverCallBack1(BlankDes& cell)
{
    // Another event may have given the cell a new state during the slide, and that one stands.
    if (cell.m_nStatus == CellState::Swapping)
        cell.m_nStatus = CellState::AtRest;
}

void SwapView::changeOverCallBack(const Node& marker)
{
    changeOverCallBack1(Cell(m_nSwapCellA));
    changeOverCallBack1(Cell(m_nSwapCellB));
    Get<ActionLock>().Release(marker);
    Get<Conveyors>().MakeStepDue();

    LevelState& state = State();
    if (state.m_bSpecialItemChange) {
        FireJoinedSpecials();
    } else {
        // The rules run first, so `FireSwappedSpecials` looks at the cells as the check has left
        // them.
        Rules().CheckErase();
        FireSwappedSpecials();
    }
    // Reset only now, as `FireSwappedSpecials` still reads them.
    m_nSwapCellA = kNoCell;
    m_nSwapCellB = kNoCell;
    state.m_mapGeneratedSpecialFlag.clear();
}

void SwapView::FireJoinedSpecials()
{
    LevelState& state = State();
    state.m_vHandledSpecials.clear();
    Get<SpecialPairs>().DoSpecialItemErases(state.m_nSpecialItemIndexA, state.m_nSpecialItemIndexB);
    // Cleared so that the next swap goes through the rules again, unless a new pair is reported.
    state.m_bSpecialItemChange = false;
}

void SwapView::FireSwappedSpecials()
{
    for (const int index : {m_nSwapCellA, m_nSwapCellB}) {
        const BlankDes& cell = Cell(index);
        // A special that a blast claimed on its way goes off by that claimed break.
        if (!cell.IsSpecial() || State().m_mapGeneratedSpecialFlag.contains(index) ||
            Get<ElementBreak>().HasClaim(cell))
            continue;
        State().m_vHandledSpecials.push_back(index);
        Get<SpecialEffects>().DoSpecialErase({.kind = cell.m_nSpecialKind,
                                              .direction = cell.m_nDirection,
                                              .cell = Board().CellOf(index),
                                              .partnerKind = Cell(m_nSwapCellA).m_nSpecialKind,
                                              .partnerColor = 0});
    }
}
