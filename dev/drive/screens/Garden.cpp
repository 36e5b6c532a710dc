/*
 * Opens the player's own garden or a friend's as a whole scene, with or without its guide. The
 * saved state is prepared first, since the scene is made from it; panels and notices are then
 * opened on the new garden layer.
 */
#include "core/CGameStatusMgr.h"
#include "drive/Screens.h"
#include "garden/FriendGardenLayer.h"
#include "garden/GardenLayer.h"
#include "garden/GardenRules.h"

namespace {

using drive::Arguments;
using drive::Session;

/// Something of everything: each plant, a weed, a pest and a theft.
void FillBowls()
{
    struct Content {
        int plant;
        int stage;
        int fod = 0;
        int stolen = 0;
    };
    // A row's place gives its slot, counted from 1. The third, {1, 4, 0, 50}, puts plant 1 at
    // stage 4 into slot 3 with 50 stolen; the fourth has no plant, only a fod of 1.
    constexpr Content kContents[] = {{1, 1}, {2, 2}, {1, 4, 0, 50}, {0, 0, 1}, {3, 3, 2}, {0, 0}, {2, 4}, {3, 4}};

    CGameStatusMgr& status = GameStatus();
    int slot = 0;
    for (const Content& content : kContents) {
        // The slot goes up here, before its first use, and the lines below rely on the new value.
        status.SaveGardenData(++slot, BowlFieldPlantID, content.plant);
        status.SaveGardenData(slot, BowlFieldFodID, content.fod);
        status.SaveGardenData(slot, BowlFieldStoleCoins, content.stolen);
        garden::StartStage(slot, content.stage);
    }
    status.SaveEnterGardenTime();
    status.SetReachStage(std::max(status.GetReachStage(), 60));
}

/// [guide] [full] [help | water | seeds | visit | shovel | dry | locked]
void OpenGarden(Session&, Arguments& arguments)
{
    // The reach is only ever raised here: a player at 35 stays at 35, and one at 5 goes to 20.
    // Filling the bowls raises it in the same way to 60.
    GameStatus().SetReachStage(std::max(GameStatus().GetReachStage(), 20));
    // The words are looked for in a fixed order, so "guide" goes before "full", and "full" before
    // the panel's name.
    if (!arguments.Accept("guide")) {
        GameStatus().SaveEnterGarden();
    }
    if (arguments.Accept("full")) {
        FillBowls();
    }
    engine::ReplaceScene(GardenLayer::createScene());

    // The pointer is read after the scene has been made, so that it is the new garden's layer.
    GardenLayer& garden = *GardenLayer::p_sGardenLayer;
    if (arguments.Accept("help")) {
        garden.SowHelp();
    } else if (arguments.Accept("water")) {
        garden.Panels().ShowWaterRecover();
    } else if (arguments.Accept("seeds")) {
        garden.Panels().ShowSeedShop();
    } else if (arguments.Accept("visit")) {
        garden.Panels().ShowVideoVisit();
    } else if (arguments.Accept("shovel")) {
        garden.ShowRealyErase(1);
    } else if (arguments.Accept("dry")) {
        garden.ShowNoPlantCanWater();
    } else if (arguments.Accept("locked")) {
        garden.ShowNeedReachSomeLevel();
    }
}

/// [guide]
void OpenFriendGarden(Session&, Arguments& arguments)
{
    if (!arguments.Accept("guide")) {
        GameStatus().SaveEnterFriendGarden();
    }
    engine::ReplaceScene(FriendGardenLayer::createScene());
}

const drive::Screens kScreens{
    {"GardenLayer",
     {"", "guide", "full", "help", "water", "seeds", "visit", "full shovel", "dry", "locked"},
     OpenGarden},
    {"FriendGardenLayer", {"", "guide"}, OpenFriendGarden},
};

} // namespace
