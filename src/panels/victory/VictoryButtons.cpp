/*
 * Builds the victory board's menu and carries out its buttons. Next, Close and Replay go through
 * Press, which claims the panel's m_bBusy, lets the button wobble and then acts; DropPress gives
 * the claim back if the player stays on the panel. The coin video is guarded by m_video instead,
 * and its reward pays the bonus, updates the results and rebuilds the menu without the video.
 */
#include "panels/victory/VictoryButtons.h"

#include "core/CAudioMgr.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "panels/victory/GameVictoryLayer.h"
#include "panels/victory/VictoryResults.h"
#include "panels/victory/VictoryRules.h"
#include "ui/Routes.h"
#include "ui/Ui.h"

using namespace engine;

namespace panels {
namespace {

constexpr int kFirstBonusStage = 16;
constexpr int kTagVideoMenu = 100001;

// Analytics
constexpr int kVideoStartedAtVictory = 1;
constexpr int kPlaceCoinBonus = 12;
constexpr int kSourceCoinBonus = 10;

void PlayMapMusic()
{
    CAudioMgr::instance()->PlayBgMusic("sound/MainMenuBg.mp3", true);
}

} // namespace

void LeaveForMap()
{
    PlayMapMusic();
    routes::GoToMap();
}

VictoryButtons::VictoryButtons(GameVictoryLayer& panel, VictoryResults& results) : m_panel(panel), m_results(results)
{
    AddMenu(ui::IsVideoReady() && GameStatus().GetReachStage() >= kFirstBonusStage, true);
}

// The video and Replay take turns in the left place, so Replay is missing while the video is
// offered. Positions count from the board's middle: on a board 640 wide, Next stands at 435 beside
// the video and at 396 beside Replay.
void VictoryButtons::AddMenu(bool withVideo, bool wobbles)
{
    constexpr float kRowY = 154;
    m_menu = ui::AddMenu(m_panel.Board(), 2, withVideo ? kTagVideoMenu : kNoTag);
    const auto style = [&](const char* pictures, Vec2 fromMiddle, int tag, float jellyAfter) {
        return ui::ButtonStyle{.pictures = pictures,
                               .at = fromMiddle + Vec2(m_panel.Board().Width() / 2, 0),
                               .tag = tag,
                               .jellyAfter = wobbles ? jellyAfter : 0};
    };

    if (withVideo) {
        ui::AddButton(*m_menu, style("GameVictory/End_tripleRewards", {-115, kRowY}, TagVideo, 0.7f),
                      [this](Button& button) { MenuDoubleVideoCallBack(button); });
    } else {
        ui::AddButton(*m_menu, style("GameVictory/End_SmallReplay", {-105, kRowY}, TagReplay, 0.7f),
                      [this](Button& button) { menuReplayCallback(button); });
    }
    ui::AddButton(*m_menu, style("GameVictory/End_Next_0.png", {withVideo ? 115 : 76, kRowY}, TagNext, 0.75f),
                  [this](Button& button) { menuNextCallback(button); });
    ui::AddButton(*m_menu, style("GameVictory/End_Close", {237, 566}, TagClose, 0.8f),
                  [this](Button& button) { menuMainMenuCallback(button); });
}

void VictoryButtons::menuNextCallback(Node& button)
{
    Press(button, [this] { GoOn(); });
}

void VictoryButtons::menuMainMenuCallback(Node& button)
{
    Press(button, LeaveForMap);
}

void VictoryButtons::menuReplayCallback(Node& button)
{
    if (Press(button, [this] { OpenLevelStart(); })) {
        // The level start is to open for the level just played, so the stage is switched while the
        // button wobbles. The former stage is kept for DropPress, and a refused press changes
        // neither.
        m_stageBeforeReplay = GameStatus().GetCurrentStage();
        GameStatus().GotoStage(GameStatus().m_nEnteredStage);
    }
}

bool VictoryButtons::Press(Node& button, Callback<> action)
{
    // Tests and claims in one step: a second tap finds the flag set and is refused.
    if (std::exchange(m_panel.m_bBusy, true)) {
        return false;
    }
    ui::PlayClick();
    m_bPressPending = true;
    ui::DoSoftAnimation(button, [this, action = std::move(action)] {
        m_bPressPending = false;
        action();
    });
    return true;
}

/// The press has led nowhere: the buttons work again, and Next leads to the next level again.
void VictoryButtons::DropPress()
{
    m_bPressPending = false;
    m_panel.m_bBusy = false;
    // Emptied as it is read, so a stage is restored once at most. After Next nothing is stored,
    // and the stage stays as it is.
    if (const auto stage = std::exchange(m_stageBeforeReplay, std::nullopt)) {
        GameStatus().GotoStage(*stage);
    }
}

void VictoryButtons::GoOn()
{
    PlayMapMusic();
    switch (DestinationOfNext(GameStatus().GetReachStage())) {
    case NextDestination::Level: routes::GoToLevel(); break;
    case NextDestination::Map: routes::GoToMap(); break;
    case NextDestination::LevelStart: OpenLevelStart(); break;
    }
}

void VictoryButtons::OpenLevelStart()
{
    // With an overlay already open no second one is added, and the press is undone so that the
    // buttons keep working.
    if (RunningScene().ChildByTag(ui::PanelOverlayTag)) {
        DropPress();
        return;
    }
    routes::OpenLevelStart(RunningScene(), m_panel.ZOrder() + 1, ui::PanelOverlayTag);
    const auto HideUiNotification = [this] { DropPress(); };
    // The scene is not left here, so closing the level start must release m_bBusy and bring back
    // the stage that Replay changed.
    m_panel.ParkUntil(ui::notify::kChooseCloseOver, HideUiNotification);
}

void VictoryButtons::MenuDoubleVideoCallBack(Node& button)
{
    // Does not claim m_bBusy, so the other buttons stay usable. A second tap is stopped in
    // StartCoinVideo, once a video is pending.
    ui::PlayClick();
    ui::DoSoftAnimation(button, [this] { StartCoinVideo(); });
}

void VictoryButtons::StartCoinVideo()
{
    if (m_panel.m_video.IsPending()) {
        return;
    }
    CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventVideoStarted, kVideoStartedAtVictory);
    m_panel.m_video.Start(m_panel, [this](ui::VideoReward how) { GrantBonus(how == ui::VideoReward::TimedOut); });
    CJniCALLMgr::instance()->SendDozaEvent(DozaEventVideoStarted, 1, kPlaceCoinBonus);
}

void VictoryButtons::GrantBonus(bool timedOut)
{
    // Twice the coins on top of those shown makes three times as many: 30 shown give a bonus of 60
    // and a count of 90.
    const int bonus = 2 * m_results.Coins();
    GameStatus().AddMoney(bonus);
    if (timedOut) {
        CJniCALLMgr::instance()->SendDozaEvent(DozaEventCoinsGained, kSourceCoinBonus, bonus, GameStatus().GetMoney());
    }
    DoubleShowCoinAward(bonus);
}

void VictoryButtons::DoubleShowCoinAward(int bonus)
{
    m_results.ShowBonus(bonus);
    // A button that is removed in mid-wobble never acts.
    if (m_bPressPending) {
        DropPress();
    }
    m_menu.Remove();
    // Without the video, so the bonus cannot be taken again; Replay moves into its place.
    AddMenu(false, false);
}

} // namespace panels
