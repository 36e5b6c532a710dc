/*
 * Brings up what appears during a level: loading, boosters, offers, ornaments, the portal notice
 * and the story. Most openers call ReadyLevel, which enters a stage and waits until its board is
 * ready, then take one part of the level with Get and call the method that shows it. Things that
 * appear on the way into a level are set up beforehand, and their openers wait for a named node
 * instead.
 */
#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"
#include "drive/Screens.h"
#include "harness/BoardProbe.h"
#include "harness/LevelSetup.h"
#include "harness/NodeSearch.h"
#include "harness/PlayerSetup.h"
#include "level/flow/Boosters.h"
#include "level/flow/FlyingOffers.h"
#include "level/flow/InGameStoryLayer.h"
#include "level/flow/LevelExit.h"
#include "level/flow/LevelOrnaments.h"
#include "level/flow/PiggyShow.h"
#include "level/flow/PortalLocks.h"
#include "level/flow/SettingsRow.h"
#include "level/flow/SkyBonusOffer.h"
#include "ui/Screen.h"
#include "ui/routes/LevelRoutes.h"

namespace drive {
namespace {

constexpr int kPlainStage = 12;
constexpr int kMiddleOfPortal = 51;

// Enters the stage, steps once and waits for the board, and throws if it does not become ready.
// The reference belongs to the running level, so it must not be kept once another level is
// entered.
LevelContext& ReadyLevel(Session& session, int stage = kPlainStage)
{
    dev::EnterLevel(stage);
    session.game.Step();
    if (!session.game.WaitUntil(dev::BoardIsReady))
        throw Failure("the level does not start");
    return *dev::RunningLevel();
}

void OpenLoading(Session&, Arguments& arguments)
{
    const std::string goal = arguments.Text();
    // Only the two gardens change the loading type; "level" and "map" leave it as it was. The
    // gardens go through the Level target too, so the type is what tells them apart.
    if (goal == "garden" || goal == "friend")
        GameStatus().m_nLoadingType = goal == "garden" ? LoadingTypeOwnGarden : LoadingTypeFriendGarden;
    routes::OpenLoading(engine::RunningScene(), 1000, engine::kNoTag,
                        goal == "map" ? routes::LoadingTarget::Map : routes::LoadingTarget::Level);
}

void OpenOrnaments(Session& session, Arguments&)
{
    LevelOrnaments& ornaments = ReadyLevel(session).Get<LevelOrnaments>();
    ornaments.AddCloud();
    ornaments.ShowPixieRandomActions();
    ornaments.DodoTimeNotice();
    ornaments.DodoTimeSheduler();
}

// Waits for a visible node of that name rather than for a ready board, so the run stops while the
// thing is on the screen.
void EnterAndAwait(Session& session, const std::string& what)
{
    dev::EnterLevel(kPlainStage);
    session.game.Step();
    if (!session.game.WaitUntil([&what] { return !dev::FindVisible(what).empty(); }))
        throw Failure("the level does not show {}", what);
}

void OpenStartBoosters(Session& session, Arguments&)
{
    // The boosters are chosen before the level is entered, since they belong to its start.
    for (const int id : {BoosterBombButterfly, BoosterKing})
        CGameRunningDataMgr::instance()->ChooseItem(id, true);
    EnterAndAwait(session, "Monster");
}

void OpenBuffCards(Session& session, Arguments&)
{
    dev::SetReachStage(kPlainStage);
    // Sets the failures to the level's first Buff number before entering, so the level starts with
    // that count. The level's Buff list must not be empty.
    GameStatus().SaveNewestLevelFailureTimes(CConfigFileMgr::instance()->getStageInfoByStageID(kPlainStage).Buff[0]);
    EnterAndAwait(session, "BuffAnimation");
}

void OpenFlyingOffers(Session& session, Arguments&)
{
    FlyingOffers& offers = ReadyLevel(session).Get<FlyingOffers>();
    offers.NotifyGameRedOK(true, 0.25f);
    offers.ShowFlyingRed();
}

/// ID: arms the booster, as a button with that id would.
void OpenBooster(Session& session, Arguments& arguments)
{
    const int id = arguments.Int();
    // A level that is already running is used again, so a script can arm a booster in the state it
    // has reached; otherwise the plain stage is entered.
    LevelContext& level = dev::RunningLevel() ? *dev::RunningLevel() : ReadyLevel(session);
    CGameStatusMgr& status = GameStatus();
    // Gives the player one of the item, so there is one to use.
    status.AddItem(id, 1);
    // Three of them open only beyond the last level.
    const int reachStage = std::exchange(status.m_nReachStage, status.GetItemOpenLevelInfo(id));
    // The callback gets a node rather than an id, so a bare node carries the id as its tag.
    level.Get<Boosters>().menuUseItemCallback(engine::Make<engine::Node>()->Tagged(id));
    status.m_nReachStage = reachStage;
}

void OpenSkyBonus(Session& session, Arguments&)
{
    constexpr int kStageWithSkyBonus = 28;
    SkyBonusOffer& offer = ReadyLevel(session, kStageWithSkyBonus).Get<SkyBonusOffer>();
    // Each call takes the chance once more and then tells whether the offer came, so waiting on it
    // repeats the draw until it succeeds or the wait ends.
    const auto comes = [&offer] {
        offer.OfferByChance();
        return offer.WasOffered();
    };
    if (!session.game.WaitUntil(comes, 1))
        throw Failure("no sky bonus is offered");
}

void OpenStory(Session&, Arguments& arguments)
{
    ui::Open<InGameStoryLayer>(engine::RunningScene(), 1000).ShowStory(arguments.Int(), {});
}

// Pairs each name with sample arguments and an opener; an empty string stands for no arguments.
const Screens kScreens{
    {"LoadingLayer", {"level", "map", "garden", "friend"}, OpenLoading},
    {"GameLayer", {""}, [](Session& session, Arguments&) { ReadyLevel(session); }},
    {"SettingsRow", {""}, [](Session& session, Arguments&) { ReadyLevel(session).Get<SettingsRow>().DoOpenSetting(); }},
    {"LevelExit", {""}, [](Session& session, Arguments&) { ReadyLevel(session).Get<LevelExit>().ShowDeduceHealth(); }},
    {"PortalLocks",
     {"won", "lost"},
     [](Session& session, Arguments& arguments) {
         ReadyLevel(session, kMiddleOfPortal).Get<PortalLocks>().ShowPortalLockInfo(arguments.Text() == "won");
     }},
    {"PiggyShow",
     {"30"},
     [](Session& session, Arguments& arguments) {
         ReadyLevel(session).Get<PiggyShow>().ShowPigGiftAnimation(arguments.Int(), {});
     }},
    {"LevelOrnaments", {""}, OpenOrnaments},
    {"StartBoosters", {""}, OpenStartBoosters},
    {"BuffCards", {""}, OpenBuffCards},
    {"FlyingOffers", {""}, OpenFlyingOffers},
    {"Boosters", {"4", "5", "6", "7", "8", "9"}, OpenBooster},
    {"ChangeToStory",
     {""},
     [](Session& session, Arguments&) { ReadyLevel(session).Get<LevelOrnaments>().ChangeToStory(); }},
    {"SkyBonus", {""}, OpenSkyBonus},
    {"InGameStoryLayer", {"100001"}, OpenStory},
};

} // namespace
} // namespace drive
