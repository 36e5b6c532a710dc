#pragma once

#include <map>
#include <vector>

/// The codes of sItemOutInfo::Type. Unscoped, because files and saves may hold any number.
enum RewardType : int {
    RewardCoins = 0,
    RewardDiamonds = 1,
    RewardItem = 2, ///< Id is the booster.
    RewardLife = 3, ///< From kUnlimitedLifeId on, Count is seconds of unlimited lives.
    RewardSeed = 4,
    RewardWateringCan = 5,
    RewardSkyPass = 10,
    RewardBuffCard = 11, ///< Id is the card, 1 to 5.
};

/// The Id of a RewardItem.
enum BoosterId : int {
    BoosterBombButterfly = 1,
    BoosterDestructionBall = 2,
    BoosterKing = 3,
    BoosterMagicWand = 4,
};

constexpr int kUnlimitedLifeId = 100;

/// One reward or price.
struct sItemOutInfo {
    int Type = RewardCoins;
    int Id = 0;
    int Count = 0;
    int Weight = 0; ///< Only in lists that are drawn from: turntable slots and garden outputs.

    bool operator==(const sItemOutInfo&) const = default;
};

using ItemList = std::vector<sItemOutInfo>;
using ItemTable = std::map<int, ItemList>;

/// The list under `id`; an empty one when the table has none.
const ItemList& ItemsOf(const ItemTable& table, int id);

/// The count of the first entry of that type, 0 without one: how a price list gives its coin or diamond price.
int FirstCountOf(const ItemList& items, RewardType type);
