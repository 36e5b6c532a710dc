/*
 * Opens the boards shown before a level and after a failed one, for a main level or for an event.
 * Both openers first choose the level, so that the panel is made for it, then open the panel and
 * pass the remaining words to ShowExtra. That function works on the base the two panels share, so
 * each extra can be tried on either.
 */
#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"
#include "drive/Screens.h"
#include "engine/nodes/Menu.h"
#include "harness/PlayerSetup.h"
#include "panels/failure/GameFailureLayer.h"
#include "panels/start/ChooseItemLayer.h"
#include "ui/Screen.h"

namespace {

using drive::Arguments;
using drive::Session;

constexpr int kPanelZ = 100;

/// The events ship without levels of their own, so a main level stands in.
void EnterEvent(GameType type)
{
    constexpr int kLentLevel = 30;
    dev::SetReachStage(kLentLevel);
    CConfigFileMgr& config = *CConfigFileMgr::instance();
    // A copy, so that the level can be stored under another stage number below without referring
    // into the data being changed.
    const StageInfo level = config.getStageInfoByStageID(kLentLevel);

    CGameStatusMgr& status = GameStatus();
    status.SetGameType(type);
    status.SaveStarLevel(3, 1);
    status.InitSkyArena();
    const engine::Vec2 counter = ui::Design(100, 900);
    status.m_skyArenaCounterPos = {counter.x, counter.y};
    // The current stage is asked for only after the game type and the star level are set, and the
    // lent level goes under that number.
    config.getStageDatas()[status.GetCurrentStage()] = level;
}

/// [LEVEL | lightsky | arena]. A level becomes the newest; without any, the state stays as it is.
void ChooseLevel(Arguments& arguments)
{
    // "lightsky" and "arena" are tried before a number is read. With no word left the number is 0,
    // which changes nothing.
    if (arguments.Accept("lightsky"))
        EnterEvent(GameTypeLightSky);
    else if (arguments.Accept("arena"))
        EnterEvent(GameTypeSkyArena);
    else if (const int level = arguments.Int(0); level > 0)
        dev::SetReachStage(level);
}

/// What no screen of the game switches on: [bubble | gift | clouds | sword | full].
void ShowExtra(panels::LevelBoardPanel& panel, Arguments& arguments)
{
    // At most one extra is shown, as the first match ends the chain.
    if (arguments.Accept("bubble"))
        panel.Gift().AddGiftNormalShow();
    else if (arguments.Accept("gift"))
        panel.Gift().PlayGiftCallback();
    else if (arguments.Accept("clouds"))
        panel.ShowBottomClound();
    else if (arguments.Accept("sword"))
        panel.After(1, "DoLiveFly", [&panel] { panel.DoLiveFly(); });
    else if (arguments.Accept("full"))
        panel.ShowNeedWait();
}

void OpenLevelStart(Session&, Arguments& arguments)
{
    ChooseLevel(arguments);
    auto& panel = ui::Open<ChooseItemLayer>(engine::RunningScene(), kPanelZ, ui::PanelOverlayTag);
    // For "puff", PlayItem is called when the delay of 1.2 has passed, not while the panel is
    // being opened.
    if (arguments.Accept("soon"))
        panel.ShowAleadyPassAllLevels();
    else if (arguments.Accept("puff"))
        panel.After(1.2f, "puff", [&panel] { panel.DelayDispearCallBack(panel.PlayItem()); });
    ShowExtra(panel, arguments);
}

void OpenFailure(Session&, Arguments& arguments)
{
    ChooseLevel(arguments);
    // "tip FAILURES BOOSTER" gives the level a booster offer.
    if (arguments.Accept("tip")) {
        // A reference into the loaded configuration, so the offer is there when the panel opens
        // and stays for later commands. With "30 tip 1 2" level 30 gets failures 1 and booster 2;
        // the braces fix that order.
        StageInfo& level = CConfigFileMgr::instance()->getStageInfoByStageID(GameStatus().GetCurrentStage());
        level.BoosterTips = {arguments.Int(), arguments.Int()};
    }
    ShowExtra(ui::Open<GameFailureLayer>(engine::RunningScene(), kPanelZ), arguments);
}

const drive::Screens kScreens{
    {"ChooseItemLayer",
     {"1", "3", "17", "50", "51", "lightsky", "arena", "30 bubble", "30 gift", "30 clouds", "30 full", "30 soon",
      "30 puff"},
     OpenLevelStart},
    {"GameFailureLayer", {"30", "13", "52", "30 tip 1 2", "lightsky", "arena"}, OpenFailure},
};

} // namespace
