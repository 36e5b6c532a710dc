#include "level/flow/LevelExit.h"

#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "engine/services/KeyValueStore.h"
#include "level/LevelNodes.h"
#include "level/LevelTags.h"
#include "level/flow/Attempt.h"
#include "level/flow/LevelPanels.h"
#include "level/flow/LoadingLayer.h"
#include "level/flow/PortalLocks.h"
#include "level/flow/RoundReferee.h"
#include "rules/GameRulesInferface.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr int kTagDialogMask = 101010100;
constexpr int kTagNoticeDragon = 101010099;
constexpr int kTagNoticeBubble = 101010098;
constexpr int kTagFailBanner = 10999;
constexpr int kZDialog = 10000000;
constexpr const char* kStuckTipTimer = "StuckTipWait";

/// What giving up costs, as the dialog shows it.
struct Stake {
    const char* picture;
    const char* wording;
};

Stake StakeOf(int gameType)
{
    switch (gameType) {
    case GameTypeLightSky: return {"GameLayer/Game_Leave_Pic_StarWand.png", "GameLayer/Game_Leave_Txt2.png"};
    case GameTypeSkyArena: return {"GameLayer/Game_Leave_Pic_Battle.png", "GameLayer/Game_Leave_Txt3.png"};
    default: return {"GameLayer/Game_Leave_Pic_Heart.png", "GameLayer/Game_Leave_Txt.png"};
    }
}

Sprite& FadeInSprite(Node& parent, const char* picture, Vec2 at, int z, int tag = kNoTag)
{
    return ui::AddSprite(parent, picture, at, z, tag).Faded(0).Run(FadeIn(0.5f));
}

} // namespace

void LevelExit::ReportGiveUp()
{
    constexpr int kGaveUp = 6;
    CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventItemGained, kGaveUp, 1);
}

void LevelExit::CheckAndHandleDeduceHealth()
{
    CGameStatusMgr& status = GameStatus();
    const bool ownLives = status.m_nGameType == GameTypeLightSky || status.m_nGameType == GameTypeSkyArena;
    if (State().m_bBeginOperate && !ownLives && !status.m_bUnlimitedHealthOn)
        status.SpendLife();
}

void LevelExit::BackMainMenuCallBack()
{
    ui::PlayClick();
    // A level that is won goes on to its victory.
    if (Get<RoundReferee>().IsWon())
        return;
    // A panel that was open as the board stuck, as the pause panel, keeps its Leave, and the try is as free as the
    // tip that waits for the panel would have made it.
    if (IsStuckTipDue()) {
        LeaveStuckBoard();
        return;
    }
    // One that has ended, or whose board is stuck, has its own way out, which costs nothing.
    if (m_bEnded || State().m_bBoardSealed)
        return;
    CJniCALLMgr& java = *CJniCALLMgr::instance();
    java.SendAdsEvent(AdsEventLevelFail, 1, Get<Attempt>().StageId());
    java.SendAdsEvent(AdsEventLevelLeave);

    // The life is taken at the first move, so leaving an untouched board is free.
    if (!State().m_bBeginOperate) {
        Layer().StopAllTimers();
        ui::OpenOver<LoadingLayer>(Layer(), ui::PanelOverlayTag).SetJumpFlag(routes::LoadingTarget::Map);
    } else if (GameStatus().m_nUseUnlimitedHealth == 0 || Get<Attempt>().IsPortalFrontier()) {
        ShowDeduceHealth();
    } else {
        Fail();
    }
}

void LevelExit::ShowDeduceHealth()
{
    if (Layer().ChildByTag(kTagGiveUpNotice))
        return;
    PlaySound(ui::kSoundPanelOut);
    ui::AddMask(Layer(),
                {.picture = ui::kBlackMask, .tag = kTagDialogMask, .z = kZDialog - 1, .fadeIn = ui::kMaskFadeSeconds})
        .SwallowTouches();
    Sprite& board =
        ui::AddSprite(Layer(), "GameLayer/Facebook_Board.png", ui::ScreenCenter({0, 120}), kZDialog, kTagGiveUpNotice);
    board.Run(ui::Pulse(1.05f, 0.15f, 0.15f));

    const float middle = board.Width() / 2;
    const Stake stake = StakeOf(GameStatus().m_nGameType);
    ui::AddSprite(board, "GameLayer/Game_Leave_Title_Giveup.png", {middle, 478}, 11);
    ui::AddSprite(board, stake.picture, {middle, 337}, 11);
    ui::AddSprite(board, stake.wording, {middle, 204}, 11);

    Menu& menu = ui::AddMenu(board);
    const auto playOn = [this] { PlayOnMenuCallBack(); };
    ui::AddButton(menu, {.pictures = "GameLayer/Game_Leave_Giveup", .at = {middle - 113, 110}},
                  [this] { GiveUpMenuCallBack(); });
    ui::AddButton(menu, {.pictures = "GameLayer/Game_Leave_Playon", .at = {middle + 113, 110}}, playOn);
    ui::AddButton(menu, {.pictures = "ChooseItemLayer/Game_Open_Close", .at = {483, 460}}, playOn);
}

void LevelExit::RemoveDialog()
{
    ui::RemoveTagged(Layer(), {kTagGiveUpNotice, kTagDialogMask, kTagNoticeDragon, kTagNoticeBubble});
    m_bGiveUpNoticeShown = false;
}

void LevelExit::PlayOnMenuCallBack()
{
    ui::PlayClick();
    RemoveDialog();
}

void LevelExit::GiveUpMenuCallBack()
{
    ui::PlayClick();
    const CGameStatusMgr& status = GameStatus();
    if (status.m_nGameType == GameTypeLightSky && status.m_nSkyHealth <= 0 && !m_bGiveUpNoticeShown) {
        ShowLastWandNotice();
        return;
    }
    RemoveDialog();
    // The last cascade may have won the level behind the dialog, or left a board that no move opens.
    if (Get<RoundReferee>().IsWon())
        return;
    if (IsStuckTipDue()) {
        LeaveStuckBoard();
        return;
    }
    ReportGiveUp();
    if (Get<Attempt>().IsPortalFrontier())
        PortalLocks::ResetProgress();
    Fail();
}

void LevelExit::ShowLastWandNotice()
{
    m_bGiveUpNoticeShown = true;
    FadeInSprite(Layer(), "Recover/Game_Continue_Dragon.png", ui::ScreenCenter({-240, -240}), kZDialog + 1,
                 kTagNoticeDragon);
    Sprite& bubble = FadeInSprite(Layer(), "Recover/Game_Continue_Bubble.png", ui::ScreenCenter({70, -240}),
                                  kZDialog + 1, kTagNoticeBubble);
    FadeInSprite(bubble, "Star/Game_Continue_StarryNightFailTxt.png", {bubble.Width() / 2, 173}, 1);
    FadeInSprite(bubble, "Star/Game_Continue_StarryNightFail.png", {bubble.Width() / 2, 77}, 1);
}

void LevelExit::Fail()
{
    if (std::exchange(m_bEnded, true))
        return;
    // Or a cascade that is still running could go on to win, or to offer a continue.
    State().m_bGameOver = true;

    Attempt& attempt = Get<Attempt>();
    CJniCALLMgr& java = *CJniCALLMgr::instance();
    if (attempt.m_bNearSuccess)
        java.SendFireBaseEvent(FireBaseEventLevelResult, LevelResultNearlyWon, attempt.StageId());
    if (attempt.m_bUsedStartItems)
        java.SendFireBaseEvent(FireBaseEventStartItemsResult, StartItemsLost, attempt.StageId());
    Layer().StopAllTimers();
    OpenFailurePanel(Layer());
    attempt.Report(false);
    // As after a win: what the attempt cost, and the failures that the panel counts, go into the save file itself.
    engine::GetStore().FoldLog();
}

void LevelExit::SealBoard()
{
    State().m_bBoardSealed = true;
    if (State().m_nUseItemType != kNoBooster)
        Rules().SetDataFlag(DataFlag::AimBooster, 0);
}

void LevelExit::LeaveSealedBoard()
{
    if (!EndStuckAttempt())
        return;
    m_bStuckTipWaits = true;
    Layer().Every(0, kStuckTipTimer, [this] { ShowStuckTipWhenUncovered(); });
    ShowStuckTipWhenUncovered();
}

bool LevelExit::EndStuckAttempt()
{
    if (std::exchange(m_bEnded, true))
        return false;
    State().m_bGameOver = true;
    State().m_bCanOperate = false;
    Layer().StopAllTimers();
    // The board, not the player, has ended the attempt: it costs nothing, counts as no failure and offers nothing
    // to buy, and the player can start the level again at once.
    GiveLifeBack();
    engine::GetStore().FoldLog();
    return true;
}

bool LevelExit::IsStuckTipDue() const
{
    // A board that sealed as its last move was spent is lost, which its next look at the result decides.
    return m_bStuckTipWaits || (!m_bEnded && State().m_bBoardSealed && State().m_nLeftStep >= 1);
}

bool LevelExit::IsLevelCovered() const
{
    return ui::IsCovered(Layer()) || Layer().ChildByTag(kTagGiveUpNotice) != nullptr;
}

void LevelExit::ShowStuckTipWhenUncovered()
{
    // The tip lies above everything: over a panel it would take the taps meant for the panel's buttons.
    if (!m_bStuckTipWaits || IsLevelCovered())
        return;
    m_bStuckTipWaits = false;
    Layer().StopTimer(kStuckTipTimer);
    ui::ShowTip(Layer(), "GameLayer/Game_Tips_NoMoreMoves.png",
                {.onDismissed = [this] { OpenLevelStartPanel(Layer()); }});
}

void LevelExit::LeaveStuckBoard()
{
    EndStuckAttempt();
    m_bStuckTipWaits = false;
    Layer().StopTimer(kStuckTipTimer);
    ui::OpenOver<LoadingLayer>(Layer(), ui::PanelOverlayTag).SetJumpFlag(routes::LoadingTarget::Map);
}

void LevelExit::GiveLifeBack()
{
    if (!State().m_bBeginOperate)
        return;
    CGameStatusMgr& status = GameStatus();
    if (status.m_nGameType == GameTypeMain && !status.m_bUnlimitedHealthOn)
        status.SaveCurrentHealth(SaturatingAdd(status.m_nHealth, 1));
    else if (status.m_nGameType == GameTypeLightSky)
        status.SaveLightHealthNumber(SaturatingAdd(status.m_nSkyHealth, 1));
    else if (status.m_nGameType == GameTypeSkyArena)
        status.SaveSkyArenaLives(SaturatingAdd(status.m_nSkyArenaLives, 1));
}

void LevelExit::StartFailureShow()
{
    ui::PlayOnce(Layer(), "GameLayer/actions/Fail.ExportJson", 0, ui::ScreenCenter(), 1000).Tagged(kTagFailBanner);
}
