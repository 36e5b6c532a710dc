/*
 * Opens the title, the map, the story and the chapter panel. Whole scenes are made first, changed
 * through the layer found in them by its tag, and made the running scene last. The map's opener
 * also writes wins, pending screens and cash into the game status, while backgrounds and the
 * chapter panel open over the scene that is already running.
 */
#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "drive/Screens.h"
#include "harness/PlayerSetup.h"
#include "map/chapter/MapFlights.h"
#include "map/chapter/MapPager.h"
#include "map/chapter/MapSideDoors.h"
#include "map/chapter/MapStory.h"
#include "map/chapter/SelectStageForeLayer.h"
#include "map/chapter/StoryLayer.h"
#include "map/panels/ChapterUnlockLayer.h"
#include "map/title/MainMenuLayer.h"
#include "map/title/StartLayer.h"
#include "map/title/TitleBackgrounds.h"
#include "map/title/TitleDrawer.h"
#include "ui/Tags.h"

namespace {

using drive::Arguments;
using drive::Session;

template <class Layer>
void ShowScene(Session&, Arguments&)
{
    engine::ReplaceScene(Layer::createScene());
}

/// Wins the frontier level as far as the map can tell.
void WinFrontier(int stars)
{
    CGameStatusMgr& status = GameStatus();
    // The level is read before the reach moves, so the stars go to the level just won. At reach
    // 20, "won 3" gives level 20 three stars and makes 21 the frontier. SaturatingAdd keeps the
    // largest int from overflowing.
    const int level = status.GetReachStage();
    status.UpdateStageStarNum(level, stars);
    dev::SetReachStage(SaturatingAdd(level, 1));
    status.m_nNewStarNum = stars;
    status.SetMoveFlag(1);
}

/// The features of the map that the game never starts.
void StartDormant(BigSelectStageLayer& map, Arguments& arguments)
{
    // Starts one feature at most, and none if no word matches.
    if (arguments.Accept("pager")) {
        map.Pager().AddPageUpDownButton();
        map.Pager().AddStageNumNotice();
    } else if (arguments.Accept("bonus")) {
        // The flag is cleared before the scheduler runs, so that it runs with the flag at 0.
        GameStatus().SetGiftFlag(0);
        map.SideDoors().TimeSheduler();
    } else if (arguments.Accept("avatar")) {
        map.Story().DownloadIcon();
    } else if (arguments.Accept("story")) {
        map.Story().DoStoryShow();
    }
}

/// [won STARS | cash YUAN | pending SCREEN | pager | bonus | avatar | story]
void OpenMap(Session&, Arguments& arguments)
{
    // The win is recorded before the scene is made, so the map is built with the new frontier and
    // its stars.
    if (arguments.Accept("won"))
        WinFrontier(arguments.Int());
    // The words of "won" and "pending" are used up before the test below. So "won 3" alone leaves
    // the level's cash status as it was, while "cash 2" or "pager" sets it.
    if (arguments.Accept("pending"))
        GameStatus().m_nPendingScreen = arguments.Int();

    // Or the first level's envelope would cover what is to be shown.
    if (!arguments.IsEmpty())
        GameStatus().SetLevelCashGetStatus(1);

    const auto scene = BigSelectStageLayer::createScene();
    BigSelectStageLayer& map = *scene->ChildByTag<BigSelectStageLayer>(ui::kTagMapLayer);
    if (arguments.Accept("cash")) {
        // The amount is in whole yuan, with no division by 100.
        const auto yuan = static_cast<float>(arguments.Int());
        GameStatus().AddCashValue(yuan);
        map.Flights().ShowMoneyFlyUp(yuan);
    }
    StartDormant(map, arguments);
    engine::ReplaceScene(scene);
}

/// [drawer | flare]
void OpenTitle(Session&, Arguments& arguments)
{
    // The drawer and the flare are added to the title while its scene is not yet running; the
    // scene is shown as the last step.
    const auto scene = MainMenuLayer::createScene();
    MainMenuLayer& title = *scene->ChildByTag<MainMenuLayer>(MainMenuLayer::kTag);
    if (arguments.Accept("drawer"))
        ui::Open<TitleDrawer>(title, 50);
    if (arguments.Accept("flare"))
        title.StartLightMove();
    engine::ReplaceScene(scene);
}

/// [move]
template <class Background>
void OpenBackground(Session&, Arguments& arguments)
{
    Background& background = ui::Open<Background>(engine::RunningScene(), 1);
    // The sun is started in both forms; "move" adds the camera's movement to it.
    background.BeginSun();
    if (arguments.Accept("move"))
        background.DoMoveCarmre();
}

/// [item ID | award KIND]
void OpenChapterUnlock(Session&, Arguments& arguments)
{
    ChapterUnlockLayer& panel = ui::Open<ChapterUnlockLayer>(engine::RunningScene(), 100);
    // Without a word the panel stays as it opens. "award" fills it with a made-up reward of 300
    // coins for the given kind.
    if (arguments.Accept("item"))
        panel.InitWithItem(arguments.Int());
    if (arguments.Accept("award"))
        panel.FillData(arguments.Int(), {{RewardCoins, 0, 300}});
}

// Scenes that need no arguments use ShowScene with their layer type, and the two backgrounds share
// one opener in the same way.
const drive::Screens kScreens{
    {"MainMenuLayer", {"", "drawer", "flare"}, OpenTitle},
    {"MainMenuBgLayer", {"", "move"}, OpenBackground<MainMenuBgLayer>},
    {"MainMenuMidBgLayer", {"", "move"}, OpenBackground<MainMenuMidBgLayer>},
    {"StartLayer", {""}, ShowScene<StartLayer>},
    {"BigSelectStageLayer", {"", "won 3", "cash 2", "pager", "bonus", "avatar", "story"}, OpenMap},
    {"StoryLayer", {""}, ShowScene<StoryLayer>},
    {"SelectStageForeLayer", {""}, ShowScene<SelectStageForeLayer>},
    {"ChapterUnlockLayer", {"", "item 1", "item 4", "award 0", "award 1", "award 2"}, OpenChapterUnlock},
};

} // namespace
