/*
 * Makes up the garden that a visit shows: a fixed layout for the first visit, a random one after
 * that. A random garden starts with each place empty, then a weighted draw picks a bowl count and
 * a coin range. The count also settles the friend's level. The bowls are then drawn again as a set
 * until their summed worth falls within the range.
 */
#include "garden/FriendGardenGenerator.h"

#include "base/Random.h"
#include "data/Lookup.h"
#include "garden/GardenRules.h"

#include <algorithm>

namespace garden {
namespace {

constexpr int kBowlKind = 1;
// Stages count from 1, so the number of the ripe stage is also the number of stages. DrawBowl
// divides by it.
constexpr int kStages = BowlData::kRipe;
constexpr int kRipeValue = BowlData::kStolenCoins;

/// A range that no layout reaches must not hang the game.
constexpr int kMostPasses = 10000;

constexpr int kFewestBowls = 3;
/// The levels at which three to nine places are open.
constexpr int kLevelsByCount[] = {10, 21, 28, 35, 45, 55, 100};

BowlData Bowl(int plant, int stage, int fod = 0)
{
    return {.BowlID = kBowlKind, .PlantID = plant, .PlantStage = stage, .FodID = fod};
}

/// A weighted pick that falls back on the first entry.
template <class... Table>
std::size_t ChooseValueByPro(RandomSource& random, const Table&... table)
{
    // An empty table gives 0 as well, so a caller that indexes with the result must first check
    // that there is an entry.
    return DrawByWeight(table..., random).value_or(0);
}

bool Happens(float chance, RandomSource& random)
{
    // Dividing, because in floats 0.3 x 100 is a little more than 30.
    return static_cast<float>(random.Below(100)) / 100.0f < chance;
}

BowlData DrawBowl(const GardenDesInfo& config, int slot, RandomSource& random)
{
    const int outcome = static_cast<int>(ChooseValueByPro(random, FindOrEmpty(config.Bowls, slot).BowlSatae));
    if (outcome == 0) {
        return Bowl(0, 0, Happens(config.CreateGrassPr, random) ? BowlData::kWeed : 0);
    }
    // Outcomes above 0 run through the stages of plant 1, then those of plant 2, and so on. With
    // four stages, outcome 6 gives plant 1 + 5 / 4 = 2 and stage 1 + 5 % 4 = 2.
    const int plant = 1 + (outcome - 1) / kStages;
    const int stage = 1 + (outcome - 1) % kStages;
    const bool tempting = stage > 1 && stage < BowlData::kRipe;
    return Bowl(plant, stage, tempting && Happens(config.CreateBugPr, random) ? BowlData::kPest : 0);
}

/// The coins that a visitor can get out of a bowl.
int ValueOf(const GardenDesInfo& config, const BowlData& bowl)
{
    // Tested before the plant, so an infested bowl counts for its reward alone.
    if (IsInfested(bowl)) {
        return FodReward(config, bowl.FodID);
    }
    return bowl.PlantID == kCoinPlant && IsRipe(bowl) ? kRipeValue : 0;
}

void FillBowls(FriendGarden& garden, const GardenDesInfo& config, int count, const ThreeElementDes& range,
               RandomSource& random)
{
    const auto [lowest, highest, weight] = range;
    // Where a full set of ripe coin plants is worth no more than the lower bound, that set is
    // taken without drawing.
    if (count * kRipeValue <= lowest) {
        for (int slot = 1; slot <= count; ++slot) {
            garden.bowls[slot] = Bowl(kCoinPlant, BowlData::kRipe);
        }
        return;
    }
    // If no pass fits, the bowls of the last pass stay, complete but outside the range.
    for (int pass = 0; pass < kMostPasses; ++pass) {
        std::int64_t value = 0;
        for (int slot = 1; slot <= count; ++slot) {
            garden.bowls[slot] = DrawBowl(config, slot, random);
            value += ValueOf(config, garden.bowls[slot]);
        }
        if (value >= lowest && value <= highest) {
            return;
        }
    }
}

} // namespace

// The tutorial points at slots 1, 5 and 9, which must therefore keep their weed, pest and ripe
// plant.
FriendGarden FirstFriendGarden()
{
    constexpr int kNone = BowlData::kNever;
    return {.bowls = {
                {1, Bowl(0, 0, BowlData::kWeed)},
                {2, Bowl(1, 3, kNone)},
                {3, Bowl(2, 4, kNone)},
                {4, Bowl(1, 4, kNone)},
                {5, Bowl(1, 1, BowlData::kPest)},
                {6, Bowl(0, 1, BowlData::kWeed)},
                {7, Bowl(1, 1, BowlData::kPest)},
                {8, Bowl(3, 4, kNone)},
                {9, Bowl(1, 4, kNone)},
            }};
}

FriendGarden DrawFriendGarden(const GardenDesInfo& config, RandomSource& random)
{
    FriendGarden garden;
    for (int slot = 1; slot <= GardenState::kBowlCount; ++slot) {
        garden.bowls[slot] = Bowl(0, 0);
    }
    // Without this, the fallback index 0 would read past the end of an empty table.
    if (config.BowlNum.empty() || config.OutRange.empty()) {
        return garden;
    }

    const int count = config.BowlNum[ChooseValueByPro(random, config.BowlNum, &TwoNumber::Num2)].Num1;
    const ThreeElementDes& range = config.OutRange[ChooseValueByPro(random, config.OutRange, &ThreeElementDes::Num3)];
    // Three bowls give index 0 and level 10, nine give index 6 and level 100. Any other count
    // leaves the top level in place.
    if (count >= kFewestBowls && count <= GardenState::kBowlCount) {
        garden.level = kLevelsByCount[count - kFewestBowls];
    }
    FillBowls(garden, config, std::clamp(count, 0, GardenState::kBowlCount), range, random);
    return garden;
}

} // namespace garden
