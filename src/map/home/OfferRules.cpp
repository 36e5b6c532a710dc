/*
 * Decides from the reached stage, the last offer and the player's habits whether a timed pack
 * starts, continues or stays away. The new-player, big-sale and special families each have their
 * own entry point, and all of them measure the seconds since the last start against the two spans
 * of TimesOf. Nothing is remembered between calls, so the caller supplies the history and counters
 * each time and has to record a start itself.
 */
#include "map/home/OfferRules.h"

#include "core/GameTime.h"
#include "shop/packs/GiftPacks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace offers {
namespace {

constexpr int kNewPlayerFromStage = 15;
constexpr int kBigSaleFromStage = 30;
constexpr int kFirstTierFromStage = 40;
constexpr int kSecondTierFromStage = 50;
constexpr int kThirdTierFromStage = 72;
constexpr int kStagesPerThirdTierStart = 40;

enum SpecialPack : int {
    PackFirstTier = packs::kFirstSpecialOffer,
    PackForBoosterUsers,
    PackForCoinSpenders,
    PackForLifeLosers,
    PackFirstOfThirdTier,
    PackLastOfThirdTier = packs::kFirstBigSale - 1,
};

int CycleSeconds(int pack)
{
    // Numbers outside the special and big-sale packs have no cycle. Inside, the first tier takes
    // eight hours, the other special packs four days and the big sales seven.
    if (pack < PackFirstTier || pack > packs::kLastKind) {
        return 0;
    }
    if (pack == PackFirstTier) {
        return 8 * kSecondsPerHour;
    }
    return (pack < packs::kFirstBigSale ? 4 : 7) * kSecondsPerDay;
}

Decision Start(int pack)
{
    return {Outcome::Start, pack};
}

Decision ContinueIfRunning(const History& last)
{
    // std::cmp_less compares the unsigned elapsed time with the int by value, without converting
    // the int to unsigned. A purchase ends the offer even if time is left.
    const bool running = std::cmp_less(last.elapsed, TimesOf(last.pack).shown) && !last.bought;
    return running ? Decision{Outcome::Continue, last.pack} : Decision{};
}

bool IsCycleOver(const History& last)
{
    // Strictly greater: an eight-hour cycle of 28800 seconds is over at 28801.
    return std::cmp_greater(last.elapsed, TimesOf(last.pack).cycle);
}

int NextInRotation(int pack, int first, int last)
{
    // The last pack, and any pack from outside the range, leads back to the first.
    return pack >= first && pack < last ? pack + 1 : first;
}

Decision FirstTier(const History& last, const SpecialFacts& facts)
{
    if (facts.firstTierShown) {
        return last.pack == PackFirstTier ? ContinueIfRunning(last) : Decision{};
    }
    return last.pack == 0 || IsCycleOver(last) ? Start(PackFirstTier) : Decision{};
}

Decision PackForHabits(const SpecialFacts& facts)
{
    // The order is the priority: with livesRunOut at 4 and coinUse at 100, the pack for life
    // losers starts. If no threshold is met, nothing starts.
    if (facts.livesRunOut >= 4) {
        return Start(PackForLifeLosers);
    }
    if (facts.coinUse > 0 || facts.totalCoinUse >= 3000) {
        return Start(PackForCoinSpenders);
    }
    return facts.itemUse > 0 || facts.totalItemUse >= 5 ? Start(PackForBoosterUsers) : Decision{};
}

Decision SecondTier(const History& last, const SpecialFacts& facts)
{
    if (facts.secondTierShown) {
        const bool isOwnPack = last.pack >= PackForBoosterUsers && last.pack <= PackForLifeLosers;
        return isOwnPack ? ContinueIfRunning(last) : Decision{};
    }
    if (last.pack == 0) {
        return Start(PackForCoinSpenders);
    }
    return IsCycleOver(last) ? PackForHabits(facts) : Decision{};
}

Decision ThirdTier(int reachStage, const History& last, const SpecialFacts& facts)
{
    if (last.pack == 0) {
        return Start(PackFirstOfThirdTier);
    }
    if (!IsCycleOver(last)) {
        return ContinueIfRunning(last);
    }
    // The division drops the remainder: stages 72 to 111 earn 0 further starts, 112 earns 1 and
    // 152 earns 2. At stage 152 with thirdTierStarts at 1, the next pack starts.
    const auto startsEarned = (std::int64_t{reachStage} - kThirdTierFromStage) / kStagesPerThirdTierStart;
    return startsEarned > facts.thirdTierStarts
               ? Start(NextInRotation(last.pack, PackFirstOfThirdTier, PackLastOfThirdTier))
               : Decision{};
}

} // namespace

OfferTimeDes TimesOf(int pack)
{
    return {packs::OfferSeconds(pack), CycleSeconds(pack)};
}

Decision DecideNewPlayer(int reachStage, bool everStarted, const History& last)
{
    if (reachStage < kNewPlayerFromStage) {
        return {};
    }
    return everStarted ? ContinueIfRunning(last) : Start(packs::kNewPlayerKind);
}

Decision DecideBigSale(int reachStage, bool everStarted, const History& last)
{
    if (reachStage < kBigSaleFromStage) {
        return {};
    }
    if (!everStarted) {
        return Start(packs::kFirstBigSale);
    }
    if (std::cmp_less(last.elapsed, TimesOf(last.pack).cycle)) {
        return ContinueIfRunning(last);
    }
    return Start(NextInRotation(last.pack, packs::kFirstBigSale, packs::kLastKind));
}

Decision DecideSpecial(int reachStage, const History& last, const SpecialFacts& facts)
{
    const std::array tiers{reachStage >= kFirstTierFromStage ? FirstTier(last, facts) : Decision{},
                           reachStage >= kSecondTierFromStage ? SecondTier(last, facts) : Decision{},
                           reachStage >= kThirdTierFromStage ? ThirdTier(reachStage, last, facts) : Decision{}};

    // The lowest tier with something to say owns the offer, and a start by any tier wins over its continuing.
    const auto owner = std::ranges::find_if(tiers, [](const Decision& tier) { return tier != Decision{}; });
    if (owner == tiers.end()) {
        return {};
    }
    // Searching backwards finds the highest tier that wants to start.
    const auto lastStart = std::ranges::find(tiers.rbegin(), tiers.rend(), Outcome::Start, &Decision::outcome);
    if (lastStart == tiers.rend()) {
        return *owner;
    }
    const int tier = static_cast<int>(owner - tiers.begin()) + 1;
    // The tier number is the owner's, while the pack comes from the highest starting tier unless
    // the owner is tier 1. At stage 80 with no earlier pack and only the first tier shown, tiers 2
    // and 3 both start, which gives tier 2 with PackFirstOfThirdTier.
    return {Outcome::Start, tier == 1 ? PackFirstTier : lastStart->pack, tier};
}

} // namespace offers
