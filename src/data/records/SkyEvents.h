#pragma once

#include "data/records/Items.h"
#include "data/records/Numbers.h"
#include "data/records/Scenery.h"

#include <map>
#include <string>
#include <vector>

/// One level of the light sky.
struct LightLevelDes {
    int Random = 0; ///< Non-zero: draw among Stages; otherwise take ChoosedIndex.
    int ChoosedIndex = 0;
    ItemList Gift;
    NumberGroups ItemControl;
    std::vector<TwoNumber> Stages; ///< Tag and level id.
};

/// One stage of the sky arena.
struct SkyLevelDes {
    int StageID = 0;
    int LevelType = 0;
    int GiftBoxID = 0;
    ItemList NormalGift;
    ItemList TimeGift;
    ItemList ExtraGift;
};

/// One term of the sky arena.
struct SkyArenaData {
    int BuyID = 0;
    NumberGroups ItemControl;
    std::string BgImage;
    std::string BlankForder;
    std::string SkyPassBorad;
    std::string MenuSource1;
    std::string MenuSource2;
    BgLayerDes Bg;
    BgLayerDes Bg1;
    BgLayerDes Bg2;
    std::map<int, SkyLevelDes> Stages;
};

using LightLevelTable = std::map<int, LightLevelDes>;
using SkyArenaTable = std::map<int, SkyArenaData>;
