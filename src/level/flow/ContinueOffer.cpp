/*
 * Offers to continue a level that has run out of moves or time or lost to a bomb, and applies the
 * player's answer. DoRecoverShow stores the reason in m_nRecoverType and counts the offer;
 * NotifyContinue relies on both later. A refusal ends in failure or, at a portal's frontier, in
 * the lock display. An acceptance reopens play, adds moves or seconds, helps with time bombs and
 * then hands out the gift.
 */
#include "level/flow/ContinueOffer.h"

#include "base/Random.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "data/records/Items.h"
#include "data/records/StageInfo.h"
#include "level/LevelNodes.h"
#include "level/LevelTags.h"
#include "level/board/ElementLook.h"
#include "level/erase/SpecialLook.h"
#include "level/flow/Attempt.h"
#include "level/flow/LevelExit.h"
#include "level/flow/LevelPanels.h"
#include "level/flow/PortalLocks.h"
#include "level/flow/TargetBoard.h"
#include "level/flow/TopBar.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr int kExtraMoves = 5; ///< Also what a time bomb gains.
constexpr int kExtraSeconds = 30;

bool IsTimeBomb(const BlankDes& cell)
{
    return cell.m_nSlotBlockType == BlockType::TimeBomb;
}

void ShowRaisedCount(const BlankDes& bomb)
{
    Node* label = bomb.HasSprite() ? bomb.m_pElementSprite->ChildByTag(kTagCounterLabel) : nullptr;
    // Without a sprite or a counter label there is nothing to redraw; the raised count stays in
    // the record.
    if (!label)
        return;
    ShowBombCount(*bomb.m_pElementSprite, bomb.m_nCounter);
    // The two scales cancel out, 1.25 times 0.8 being 1, so the label ends at its old size.
    label->Run(Sequence(Delay(0.3f), ScaleBy(0.2f, 1.25f), ScaleBy(0.2f, 0.8f)));
}

bool CanBecomeSpecial(const BlankDes& cell)
{
    // Time bombs and other slot blocks are ruled out; a colour stone still counts as plain.
    const bool plain = cell.m_nSlotBlockType == BlockType::None || cell.m_nSlotBlockType == BlockType::ColorStone;
    return cell.Exists() && cell.IsAtRest() && cell.HasSprite() && !cell.IsSpecial() && plain && cell.IsUncovered();
}

} // namespace

void ContinueOffer::DoRecoverShow(RecoverType type)
{
    // Moves, time or a defused bomb would be sold for a board that takes no move: it is lost as its moves are.
    if (State().m_bBoardSealed) {
        Get<LevelExit>().Fail();
        return;
    }
    m_nRecoverType = type;
    ++m_nRecoverShowTimes;
    if (GameStatus().m_nRunMode == RunModeLevelEditor) {
        Get<LevelExit>().StartFailureShow();
        return;
    }
    const bool nearlyDone = CheckBearNoticeContinue();
    // Set but never cleared here, so one close call marks the whole attempt.
    if (nearlyDone)
        Get<Attempt>().m_bNearSuccess = true;
    // In the sky mode, having no health left brings up the panel in the same form as being nearly
    // done.
    const bool lastWand = GameStatus().m_nGameType == GameTypeLightSky && GameStatus().m_nSkyHealth <= 0;
    OpenContinuePanel(Layer(), type, m_nRecoverShowTimes, State().m_mapTargetStatus, nearlyDone || lastWand);
}

bool ContinueOffer::CheckBearNoticeContinue() const
{
    const TargetBoard& targets = Get<TargetBoard>();
    // Weighs what is left of the targets against what a continue would add: 30 seconds on a time
    // level, otherwise 5 moves.
    return IsNearlyDone(targets.RemainingWeight(), targets.TotalWeight(),
                        Get<Attempt>().IsTimeLevel() ? kExtraSeconds : kExtraMoves, Stage().Step);
}

void ContinueOffer::NotifyContinue(bool accepted, int kind)
{
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventBannerState, BannerHidden);
    if (!accepted) {
        Decline();
        return;
    }

    ReportContinue();
    PlaySound("sound/RealiveItem.mp3");
    LevelState& state = State();
    // These flags mark the level as ended, so they are reset before any gift reaches the board.
    state.m_bStepOver = false;
    state.m_bGameOver = false;
    state.m_bPraisePending = false;
    state.m_bCanOperate = true;
    // Added to what is left, so a bomb's continue brings five moves as well as the longer
    // counters.
    state.m_nLeftStep += m_nRecoverType == RecoverType::Time ? kExtraSeconds : kExtraMoves;
    if (m_nRecoverType == RecoverType::TimeBomb)
        DefuseBombs();
    if (m_nRecoverType == RecoverType::Moves)
        GiveMoves();
    else
        Get<TopBar>().FlyToStepCallBack();

    const ContinueGift gift = GiftForContinue(kind);
    PlaceSpecials(gift.specials);
    if (gift.hammer)
        GiveHammer();
}

void ContinueOffer::Decline()
{
    LevelExit::ReportGiveUp();
    if (Get<Attempt>().IsPortalFrontier())
        Get<PortalLocks>().ShowPortalLockInfo(false);
    else
        Get<LevelExit>().Fail();
}

void ContinueOffer::ReportContinue()
{
    constexpr int kCountedOffers = 5;
    constexpr int kItemOfContinues = 3; // Plus the offer's number.
    constexpr int kReportContinued = 10;
    CJniCALLMgr& java = *CJniCALLMgr::instance();
    // Counts the offers shown in this attempt, including the current one.
    const int offer = m_nRecoverShowTimes;
    const int stage = Get<Attempt>().StageId();

    // Offers 1 to 5 are reported as items 4 to 8, and the sixth and later ones all as 9.
    java.SendFireBaseEvent(FireBaseEventItemUsed, kItemOfContinues + std::min(offer, kCountedOffers + 1), stage);
    if (offer <= kCountedOffers)
        java.SendFireBaseEvent(FireBaseEventStartItems, offer, stage);
    Get<Attempt>().m_Statistics.m_nRecoverTimes = offer;
    // Offers 1 to 4 each have an event of their own, so those numbers must directly follow
    // FireBaseEventRefill.
    java.SendFireBaseEvent(offer >= kCountedOffers ? FireBaseEventManyContinues : FireBaseEventRefill + offer);
    java.SendAdsEvent(AdsEventLevelReport, stage, kReportContinued);
}

void ContinueOffer::GiveMoves()
{
    Get<TopBar>().FlyToSteps("GameLayer/ui_GameLayer_Five_step.png", ui::ScreenCenter());
    // No bomb may go off before the new moves are spent.
    for (BlankDes& cell : Board().getBlankInfo()) {
        // A bomb at 2 goes to 7, while one at 5 or more is left alone.
        if (IsTimeBomb(cell) && cell.m_nCounter < kExtraMoves) {
            cell.m_nCounter += kExtraMoves;
            ShowRaisedCount(cell);
        }
    }
}

void ContinueOffer::DefuseBombs()
{
    for (int index = 0; index < Board().CellCount(); ++index) {
        BlankDes& cell = Cell(index);
        if (!IsTimeBomb(cell))
            continue;
        // The record changes at once, but the label follows only when the picture lands half a
        // second later.
        cell.m_nCounter += kExtraMoves;
        ui::AddSprite(Layer(), "GameLayer/ui_GameLayer_BombAddStep.png", ui::ScreenCenter(), 100000)
            .Scaled(0.6f)
            .Run(Sequence(MoveTo(0.5f, PositionOf(cell)), Call([this, index] { BombFlyAddStepOverCallBack(index); }),
                          RemoveSelf()));
    }
}

void ContinueOffer::BombFlyAddStepOverCallBack(int cell)
{
    PlaySound("sound/GetStar.mp3");
    // The board may have changed during the flight, so the cell is checked again.
    if (!IsTimeBomb(Cell(cell)))
        return;
    ui::PlayOnce(Layer(), "GameLayer/actions/Goal_Circle.ExportJson", 0, PositionOf(Cell(cell)), 1000);
    ShowRaisedCount(Cell(cell));
}

void ContinueOffer::PlaceSpecials(const std::vector<int>& kinds)
{
    // Gathered once, then drawn without repeats, so no cell gets two specials. If there are fewer
    // cells than kinds, the remaining kinds are dropped.
    std::vector<int> candidates;
    for (int index = 0; index < Board().CellCount(); ++index) {
        if (CanBecomeSpecial(Cell(index)))
            candidates.push_back(index);
    }
    for (const int kind : kinds) {
        if (candidates.empty())
            return;
        const auto chosen = candidates.begin() + Random().Below(static_cast<int>(candidates.size()));
        MakeSpecial(Cell(*chosen), kind);
        candidates.erase(chosen);
    }
}

void ContinueOffer::MakeSpecial(BlankDes& cell, int kind)
{
    cell.m_nSpecialKind = kind;
    cell.m_nColor = ElementColor::None;
    // A colour ball keeps the cell's slot block, which can be a colour stone here.
    if (kind != SpecialKind::ColorBall)
        cell.m_nSlotBlockType = BlockType::None;

    // The sprite is certain to exist only because CanBecomeSpecial asked for one.
    Sprite& element = *cell.m_pElementSprite;
    ShowNewSpecial(element, ElementPicture(kind, cell.m_nColor), GetResScale(), RestPosition(cell));
    AddPuff(element.Position());
}

void ContinueOffer::GiveHammer()
{
    // The hammer is credited even if the top bar has no button for it; only the puff needs one.
    GameStatus().AddItem(BoosterMagicWand, 1);
    Get<TopBar>().ItemUseCheckSheduler();
    if (const Node* button = Get<TopBar>().BoosterButton(BoosterMagicWand))
        AddPuff(button->WorldPosition());
}

void ContinueOffer::AddPuff(Vec2 at)
{
    ui::AddGiftBurst(Layer(), at).Z(99);
}
