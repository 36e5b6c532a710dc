#pragma once

#include "data/records/Items.h"

#include <map>
#include <string>
#include <vector>

struct sShopData {
    std::string Path;
    std::string Path1;
    ItemList Value;
};

/// Rewards, prices and the shop's goods.
struct sEconomicData {
    std::vector<int> RedEnvelopeShow; ///< The levels that carry a red envelope.
    ItemList ThreeStarAward;
    ItemList VideoAward;
    ItemList InitAward;
    ItemList SpAward; ///< The turntable's slots, with weights.
    ItemList WelcomeBackAward;
    ItemList NewPlayerAward;
    ItemList UpdateVersionAward;
    ItemTable LoginAward;  ///< By day.
    ItemTable PassChapter; ///< By chapter.
    ItemTable ThreeStar;
    ItemTable StageAward; ///< By level.
    ItemTable GiftBoxs;   ///< By pack.

    ItemList RecoverCost;
    ItemTable ItemCosts;   ///< By booster.
    ItemTable ChapterNeed; ///< By chapter.
    std::map<int, sShopData> ShopItems;
};

/// The plain number lists of the economy file.
struct EconomyStateLists {
    std::vector<int> RankLevel;
    std::vector<int> SpNodeAwardNeed; ///< The turntable power at which each of its four node awards is due.
};

/// The chests on the home overlay.
struct ChestTables {
    int StarNeed = 0; ///< Stars a star chest.
    std::vector<ItemList> StarAwards;
    std::vector<int> LevelNeed; ///< The reach stage of each level chest.
    std::vector<ItemList> LevelAwards;
};
