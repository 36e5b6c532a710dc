/*
 * Applies the garden's rules to the game status: it draws plants and rewards by weight, credits
 * them and reports the gains to analytics. SpendSeed and CreditHarvest both draw through
 * DrawByWeight, on tables that come from Config. Changes to bowls, seeds and money go through the
 * shared game status, so callers see them at once in the state they read next.
 */
#include "garden/GardenRules.h"

#include "base/Random.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "core/GameTime.h"
#include "data/CConfigFileMgr.h"
#include "data/Lookup.h"
#include "shop/award/Crediting.h"

#include <algorithm>
#include <numeric>

namespace garden {
namespace {

// How analytics knows the garden.
constexpr int kCoinSource = 8;
constexpr int kItemSource = 6;

void ReportItem(int index)
{
    CJniCALLMgr::instance()->SendDozaEvent(DozaEventItemGained, kItemSource, index);
}

} // namespace

const GardenDesInfo& Config()
{
    return CConfigFileMgr::instance()->Garden;
}

const FlowerLevelDes* FindStage(int plantId, int stage)
{
    // An unknown plant yields an empty record, so it ends in the same null as an unknown stage.
    return FindRecord(FindOrEmpty(Config().Seeds, plantId).Stages, stage);
}

int FodReward(const GardenDesInfo& config, int fodId)
{
    const ItemList& outs = FindOrEmpty(config.Fods, fodId).Outs;
    return outs.empty() ? 0 : outs.front().Count;
}

std::optional<std::size_t> DrawByWeight(std::span<const int> weights, RandomSource& random)
{
    const int number = random.Next();
    // Summed in 64 bits so that large weights cannot overflow an int.
    const std::int64_t total = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
    if (total <= 0) {
        return std::nullopt;
    }
    std::size_t index = 0;
    // Each weight is a stretch of the range from 0 to total - 1. For weights 50, 30 and 20 and the
    // number 185, rest starts at 85, falls to 35 and then to 5, which is below 20, so index 2 is
    // drawn. An entry of weight 0 is passed over.
    for (std::int64_t rest = number % total; rest >= weights[index]; ++index) {
        rest -= weights[index];
    }
    return index;
}

std::size_t ChooseRandomIndex(const ItemList& outs)
{
    // Weights that add up to nothing select the first entry. An empty list gives 0 too, so callers
    // must rule it out before indexing.
    return DrawByWeight(outs, &sItemOutInfo::Weight, Random()).value_or(0);
}

std::optional<int> SpendSeed(int kind)
{
    // Does not check the stock; Sow does that first.
    GameStatus().AddSeedNumber(kind, -1);
    const SeedPlantPair* seed = FindRecord(Config().SeedsToPlants, kind);
    if (!seed) {
        return std::nullopt;
    }
    const std::optional<std::size_t> index = DrawByWeight(seed->Plants, &TwoNumber::Num2, Random());
    return index ? seed->Plants[*index].Num1 : 0;
}

std::optional<sItemOutInfo> CreditHarvest(const BowlData& bowl)
{
    const ItemList& outs = FindOrEmpty(Config().Seeds, bowl.PlantID).Outs;
    if (outs.empty()) {
        return std::nullopt;
    }
    const sItemOutInfo& reward = outs[ChooseRandomIndex(outs)];
    switch (reward.Type) {
    // The theft reduces only the credited amount; the returned reward keeps its full count.
    case RewardCoins: GainCoins(reward.Count - std::max(bowl.StoleCoins, 0)); break;
    case RewardItem:
        GameStatus().AddItem(reward.Id, reward.Count);
        ReportItem(reward.Id - 1);
        break;
    case RewardLife:
        ReportItem(award::kReportedLife);
        award::MailLives({RewardLife, award::kSingleLifeId, reward.Count});
        break;
    default: break;
    }
    return reward;
}

void GainCoins(int amount)
{
    GameStatus().AddMoney(amount);
    CJniCALLMgr::instance()->SendDozaEvent(DozaEventCoinsGained, kCoinSource, amount, GameStatus().GetMoney());
}

void StartStage(int slot, int stage)
{
    GameStatus().SaveGardenData(slot, BowlFieldPlantStage, stage);
    GameStatus().SaveGardenData(slot, BowlFieldStageStartTime, GameTime());
}

void ClearBusyFlags()
{
    for (auto& [slot, bowl] : GameStatus().m_mapBowl) {
        bowl.Harvesting = bowl.Watering = bowl.Weeding = bowl.Digging = false;
    }
}

float PergolaLift(double aspect)
{
    // The lift runs from 154 at an aspect of 1.5 to 198 at 2.0, with 176 at 1.75, and stays
    // constant outside that range.
    return static_cast<float>(154 + 88 * (std::clamp(aspect, 1.5, 2.0) - 1.5));
}

} // namespace garden
