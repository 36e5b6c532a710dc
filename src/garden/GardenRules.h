#pragma once

#include "core/state/GardenState.h"
#include "data/records/Garden.h"

#include <optional>
#include <span>

class RandomSource;

/// What the player's actions do to the garden. The rules that need only the clock are GardenState's.
namespace garden {

inline constexpr int kBasicSeed = 1;
inline constexpr int kCoinPlant = 1;

const GardenDesInfo& Config();

inline bool IsRipe(const BowlData& bowl)
{
    return bowl.PlantID >= 1 && bowl.PlantStage >= BowlData::kRipe;
}

inline bool IsGrowing(const BowlData& bowl)
{
    return bowl.PlantID >= 1 && bowl.PlantStage < BowlData::kRipe;
}

inline bool IsInfested(const BowlData& bowl)
{
    return bowl.FodID >= BowlData::kWeed;
}

inline bool IsPlantable(const BowlData& bowl)
{
    return bowl.PlantID < 1 && !IsInfested(bowl);
}

inline bool IsBusy(const BowlData& bowl)
{
    return bowl.Harvesting || bowl.Watering || bowl.Weeding || bowl.Digging;
}

/// The record of one of a plant's stages; null when the configuration lacks it.
const FlowerLevelDes* FindStage(int plantId, int stage);

/// The coins for removing a weed or a pest.
int FodReward(const GardenDesInfo& config, int fodId);

/// An index drawn in proportion to its weight; none when the weights add up to nothing. It always uses up one number.
std::optional<std::size_t> DrawByWeight(std::span<const int> weights, RandomSource& random);

template <class Entry>
std::optional<std::size_t> DrawByWeight(const std::vector<Entry>& entries, int Entry::*weight, RandomSource& random)
{
    std::vector<int> weights;
    for (const Entry& entry : entries) {
        weights.push_back(entry.*weight);
    }
    return DrawByWeight(weights, random);
}

/// The entry of a harvest table that a harvest gives.
std::size_t ChooseRandomIndex(const ItemList& outs);

/// Takes one seed and draws the plant that comes of it. None for a kind of seed that is not configured.
std::optional<int> SpendSeed(int kind);

/// Draws and credits the harvest of a ripe bowl, less the coins stolen from it. None when its table is empty.
std::optional<sItemOutInfo> CreditHarvest(const BowlData& bowl);

/// Adds harvested coins and reports them.
void GainCoins(int amount);

/// Begins a stage now.
void StartStage(int slot, int stage);

/// An action that was cut short by leaving the garden must not keep its bowl busy.
void ClearBusyFlags();

/// How far above the middle of the screen the pergola stands, for a window that many times as high as wide.
float PergolaLift(double aspect);

} // namespace garden
