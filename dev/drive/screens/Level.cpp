#include "core/CGameStatusMgr.h"
#include "drive/Screens.h"
#include "harness/BoardProbe.h"
#include "harness/LevelSetup.h"
#include "level/LevelContext.h"
#include "level/flow/LevelExit.h"
#include "level/flow/LevelOrnaments.h"
#include "level/flow/PiggyShow.h"
#include "level/flow/PortalLocks.h"
#include "level/flow/SettingsRow.h"
#include "ui/routes/LevelRoutes.h"

namespace drive {
namespace {

constexpr int kPlainStage = 12;
constexpr int kMiddleOfPortal = 51;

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
};

} // namespace
} // namespace drive
