#pragma once

#include "data/records/Items.h"
#include "data/records/Numbers.h"
#include "engine/geometry/Vec2.h"

#include <array>
#include <map>
#include <string>
#include <vector>

/// A kind of bowl, and where everything is drawn relative to it.
struct FlowerBowl {
    engine::Vec2 seedInPos;
    engine::Vec2 WaterPos;
    engine::Vec2 doSeedPos;
    engine::Vec2 grassPos;
    engine::Vec2 wormPos;
    engine::Vec2 clickAreaPos;
    engine::Vec2 BugEraseIconTagPos;
    engine::Vec2 GrassEraseIconTagPos;
    engine::Vec2 RemoveGrassPos;
    engine::Vec2 RemoveBugPos;
    engine::Vec2 RemovePlantPos;
    engine::Vec2 StealPlantPos;
    engine::Vec2 HarvestPlantPos;
    engine::Vec2 BeStoleMarkPos;
    engine::Vec2 UnLockLevelFontPos;
    std::string Image;
    std::string UnLockImage; ///< Shown while the place is locked.
    std::string clickAreaImg;
};

/// A place for a bowl.
struct GardenBowlPoses {
    int UnlockLevel = 0;
    engine::Vec2 Pos;
    int defaultBow = 0;
};

/// A growth stage.
struct FlowerLevelDes {
    int ActionIndex = 0;
    float TimeLast = 0; ///< Seconds.
    int NextStageActionIndex = 0;
};

/// A plant.
struct SeedDes {
    std::string ExportJson;
    std::string Armature;
    int BeStoleActionIndex = 0;
    int BeRemovedActionIndex = 0;
    int cost = 0;
    ItemList Outs; ///< The harvest, drawn by weight.
    std::map<int, FlowerLevelDes> Stages;
};

/// A weed or a bug.
struct GardenBugsDes {
    std::string ExportJson;
    std::string Armature;
    int cost = 0;
    ItemList Outs;
    int waitAction = 0;
    int removeAction = 0;
};

/// A kind of seed.
struct SeedPlantPair {
    int Cost = 0;
    std::string Image;
    std::vector<TwoNumber> Plants; ///< Plant and weight.
};

struct FriendBowlDataStatus {
    /// Weights: first of an empty bowl, then of the four stages of each of the three plants.
    std::array<int, 13> BowlSatae{};
};

struct GardenDesInfo {
    std::map<int, FlowerBowl> FlowerBowls;
    std::map<int, GardenBowlPoses> FlowerBowlPoses;
    std::map<int, SeedDes> Seeds;
    std::map<int, GardenBugsDes> Fods;
    std::map<int, SeedPlantPair> SeedsToPlants;

    // How a friend's garden is made up.
    float CreateGrassPr = 0;
    float CreateBugPr = 0;
    std::vector<ThreeElementDes> OutRange; ///< Lowest value, highest value and weight.
    std::vector<TwoNumber> BowlNum;        ///< Bowls and weight.
    std::map<int, FriendBowlDataStatus> Bowls;
};
