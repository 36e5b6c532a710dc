#include "events/turntable/TurntableRules.h"

#include "base/CGamePublic.h"
#include "base/Random.h"
#include "core/CGameStatusMgr.h"
#include "core/GameTime.h"
#include "data/CConfigFileMgr.h"

#include <array>
#include <cstdint>

using engine::Vec2;

namespace turntable {
namespace {

constexpr int kNodes = TurntableState::kSpinNodes;
constexpr int kLastDay = TurntableState::kSpinDays - 1;
constexpr int kCoinSpinsPerDay = 1;
constexpr int kVideoSpinsPerDay = 4;

// The bar's start, then its nodes.
constexpr std::array<int, kNodes + 1> kBarPercents{0, 8, 26, 43, 61};
constexpr std::array<Vec2, kNodes + 1> kBarPoints{{{103, 758}, {153, 791}, {269, 819}, {397, 814}, {512, 777}}};

/// A place on the bar: `share` of the way from one of its points to the next.
struct Stretch {
    std::size_t from;
    double share;
};

Stretch StretchOf(int power, const std::vector<int>& thresholds)
{
    double previous = 0;
    for (std::size_t node = 0; node < kNodes; ++node) {
        const double threshold = thresholds.at(node);
        if (power <= threshold) {
            return {node, threshold > previous ? (power - previous) / (threshold - previous) : 0};
        }
        previous = threshold;
    }
    return {kNodes - 1, 1};
}

} // namespace

const std::vector<int>& Thresholds()
{
    return CConfigFileMgr::instance()->StateLists.SpNodeAwardNeed;
}

const ItemList& PrizeTable()
{
    return CConfigFileMgr::instance()->getEcnomicInfo().SpAward;
}

int DrawSlot(const ItemList& prizes, RandomSource& random)
{
    std::int64_t total = 0;
    for (const sItemOutInfo& prize : prizes) {
        total += prize.Weight;
    }
    if (total > 0) {
        std::int64_t rest = random.Next() % total;
        for (int slot = 0; const sItemOutInfo& prize : prizes) {
            rest -= prize.Weight;
            if (rest < 0) {
                return slot;
            }
            ++slot;
        }
    }
    return random.Below(kSlots);
}

ItemList NodeGift(int node)
{
    const std::array<ItemList, kNodes> gifts{{
        {{RewardCoins, 1, 800}},
        {{RewardCoins, 1, 1000}, {RewardItem, BoosterBombButterfly, 2}},
        {{RewardCoins, 1, 1500}, {RewardItem, BoosterKing, 2}, {RewardLife, 1, 3}},
        {{RewardItem, BoosterBombButterfly, 2},
         {RewardItem, BoosterDestructionBall, 1},
         {RewardItem, BoosterKing, 2},
         {RewardLife, kUnlimitedLifeId, 1800}},
    }};
    return gifts.at(static_cast<std::size_t>(node));
}

int FirstOwedNode()
{
    for (int node = 0; const int threshold : Thresholds()) {
        if (GameStatus().m_nSpPower >= threshold && GameStatus().GetSpinNodeAwardInfo(node) == 0) {
            return node;
        }
        ++node;
    }
    return kNoNode;
}

int ProgressPercent(int power, const std::vector<int>& thresholds)
{
    const auto [from, share] = StretchOf(power, thresholds);
    return static_cast<int>(kBarPercents[from] + share * (kBarPercents[from + 1] - kBarPercents[from]));
}

Vec2 NodePosition(int node)
{
    return kBarPoints.at(static_cast<std::size_t>(node) + 1);
}

Vec2 MarkerPosition(int power, const std::vector<int>& thresholds)
{
    const auto [from, share] = StretchOf(power, thresholds);
    return Lerp(kBarPoints[from], kBarPoints[from + 1], static_cast<float>(share)) - Vec2{0, 15};
}

SpinsLeft SpinsLeftAfter(const TwoNumberData& used)
{
    return {used.FreeSpins < kCoinSpinsPerDay, used.VideoSpins < kVideoSpinsPerDay};
}

Countdown CountdownOn(int dayIndex, int secondsToMidnight)
{
    if (dayIndex < kLastDay) {
        return {.text = std::to_string(kLastDay - dayIndex), .inDays = true};
    }
    if (dayIndex > kLastDay) {
        return {.text = "00:00:00"};
    }
    return {.text = CGamePublic::HoursMinutesSeconds(secondsToMidnight),
            .urgent = secondsToMidnight <= kSecondsPerHour};
}

TurnPlan PlanTurn(float rotation, int slot, RandomSource& random)
{
    constexpr int kTurn = 360;
    const int overshoot = random.Below(4) < 2 ? 0 : random.Between(15, 24);
    const int past = random.Below(2) == 0 ? overshoot : -overshoot;
    return {.first = 12 * kTurn - static_cast<int>(rotation) % kTurn - kTurn / kSlots * slot,
            .second = 5 * kTurn + past,
            .back = -past};
}

} // namespace turntable
