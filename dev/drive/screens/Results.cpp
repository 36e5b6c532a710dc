/*
 * Opens the panels shown when a level ends or pauses, and the one for lives, over the running
 * scene. The table at the end pairs a panel's name with sample argument lines and the function
 * that opens it. An opener reads its arguments from left to right and writes the state a panel
 * relies on to the shared CGameStatusMgr or to the panel itself. StandAt puts the player on a
 * level for both the victory and the continue panel.
 */
#include "core/CGameStatusMgr.h"
#include "drive/Screens.h"
#include "panels/PauseLayer.h"
#include "panels/RecoverHealthLayer.h"
#include "panels/continue/RecoverLayer.h"
#include "panels/purchase/BuyItemLayer.h"
#include "panels/victory/GameVictoryLayer.h"
#include "ui/Screen.h"

namespace {

using drive::Arguments;
using drive::Session;

template <class Panel>
Panel& OpenOverLevel(int tag = engine::kNoTag)
{
    return ui::Open<Panel>(engine::RunningScene(), 300, tag);
}

// The reached stage is only ever raised here: with stage 5 reached, standing at 3 leaves it at 5,
// while standing at 8 raises it to 8 and calls UpdateData.
void StandAt(int level)
{
    CGameStatusMgr& status = GameStatus();
    if (status.GetReachStage() < level) {
        status.SetReachStage(level);
        status.UpdateData();
    }
    status.GotoStage(level);
    status.m_nEnteredStage = level;
}

/// LEVEL [STARS [COINS]] [cash VIDEOS | withdrawn] [record]
void OpenVictory(Session&, Arguments& arguments)
{
    CGameStatusMgr& status = GameStatus();
    StandAt(arguments.Int(3));
    const int stars = arguments.Int(3);
    const int coins = arguments.Int(12);
    const bool withdrawn = arguments.Accept("withdrawn");
    // "withdrawn" is tried first and takes no number, so the video count is then 0; "cash" must be
    // followed by one. The line "16 2 12 cash 1" means level 16, 2 stars, 12 coins and 1 video.
    if (withdrawn || arguments.Accept("cash")) {
        status.m_mapCashLevels = {{1, {.cash = 30, .videonumlimit = 2}}, {2, {.cash = 10000, .videonumlimit = 40}}};
        status.m_vWithdrawnFlags.assign(2, withdrawn ? 1 : 0);
        status.m_nPlayerTotalVideoTimes = withdrawn ? 0 : arguments.Int();
    }
    const bool record = arguments.Accept("record");
    // Compared before AddStage, so that the flag describes the level just won and not whatever
    // AddStage leaves behind.
    const bool newStage = status.GetCurrentStage() == status.GetReachStage();
    status.AddStage();

    auto& panel = OpenOverLevel<GameVictoryLayer>(ui::kTagVictoryPanel);
    panel.setScore(12450);
    panel.setCoins(coins);
    panel.setStar(stars, record ? 5 : 0, record);
    panel.setAddStageFlag(newStage);
    if (record) {
        panel.FlowerTimeSheduler();
        panel.ShakeScene(3, 0.03f, 6);
    }
}

/// KIND ATTEMPT [near LEVEL | item ID | pack KIND | tip]
void OpenContinue(Session&, Arguments& arguments)
{
    const int kind = arguments.Int(RecoverLayer::FailOutOfMoves);
    const int attempt = arguments.Int(1);
    auto& panel = OpenOverLevel<RecoverLayer>(ui::kTagContinuePanel);
    // An item replaces the whole failure view, so neither the fail type nor the targets are set
    // for it.
    if (arguments.Accept("item")) {
        panel.InitWithItem(arguments.Int());
        return;
    }
    panel.SetFailType(kind, attempt);
    // The three targets cover different distances from the goal: 2 short, met, and 1 short.
    panel.ShowAds({{1, {.required = 30, .collected = 28}}, {3, {20, 20}}, {21, {12, 11}}});
    if (arguments.Accept("near")) {
        // The level is set before the flag, so SetNearFlag already runs with the player standing
        // on it.
        StandAt(arguments.Int());
        panel.SetNearFlag();
    } else if (arguments.Accept("pack")) {
        panel.Packs().m_nGiftType = arguments.Int();
        panel.Packs().BuyItemCallBack(0);
    } else if (arguments.Accept("tip")) {
        panel.HandleNoDiamond();
    }
}

/// [LIVES | unlimited SECONDS]
void OpenLives(Session&, Arguments& arguments)
{
    CGameStatusMgr& status = GameStatus();
    if (arguments.Accept("unlimited")) {
        status.GrantUnlimitedHealth(arguments.Int());
    } else if (!arguments.IsEmpty()) {
        status.SaveCurrentHealth(arguments.Int());
        status.SaveHealthRecoverTime(status.GetTime());
    }
    OpenOverLevel<RecoverHealthLayer>(ui::kTagLivesPanel).m_nFrom = RecoverHealthLayer::FromMap;
}

/// ID [coins | diamonds]
void OpenBoosterPurchase(Session&, Arguments& arguments)
{
    auto& panel = OpenOverLevel<BuyItemLayer>(ui::kTagBoosterPurchasePanel);
    panel.InitWithItem(arguments.Int(1));
    if (arguments.Accept("coins")) {
        panel.HandleNoEnoughMoney();
    } else if (arguments.Accept("diamonds")) {
        panel.HandleNoDiamond();
    }
}

const drive::Screens kScreens{
    {"GameVictoryLayer", {"3", "1", "16 2 12 cash 1", "120 1 140 withdrawn", "52", "5 2 8 record"}, OpenVictory},
    {"RecoverLayer",
     {"0 1", "1 2", "2 3", "3 4", "0 5", "0 1 near 5", "0 1 near 50", "0 1 item 5", "0 1 pack 2", "0 1 tip"},
     OpenContinue},
    {"RecoverHealthLayer", {"0", "3", "5", "unlimited 4000"}, OpenLives},
    {"PauseLayer", {""}, [](Session&, Arguments&) { OpenOverLevel<PauseLayer>(); }},
    {"BuyItemLayer", {"1", "2", "3", "4", "7", "7 coins", "7 diamonds"}, OpenBoosterPurchase},
};

} // namespace
