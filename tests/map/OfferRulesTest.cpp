/*
 * Checks the three offer decisions from their arguments alone: the reach stage, the last pack with
 * its age in seconds, and some facts about the player. An expected Decision gives an outcome, a
 * pack and, for special offers, a tier, while a value-initialised one stands for no offer. The
 * ages sit just before or at a limit, where one pack gives way to the next.
 */
#include "map/home/OfferRules.h"

#include <gtest/gtest.h>

namespace {

using offers::Decision;
using offers::History;
using enum offers::Outcome;

constexpr std::uint32_t kHour = 3600;
constexpr std::uint32_t kDay = 24 * kHour;

TEST(OfferRules, TheNewPlayerPackRunsOnceForADay)
{
    EXPECT_EQ(offers::DecideNewPlayer(14, false, {1}), Decision{});
    EXPECT_EQ(offers::DecideNewPlayer(15, false, {1}), (Decision{Start, 1}));
    // The day excludes its own limit: an age of kDay - 1 continues the pack, an age of kDay ends
    // it.
    EXPECT_EQ(offers::DecideNewPlayer(15, true, {1, kDay - 1}), (Decision{Continue, 1}));
    EXPECT_EQ(offers::DecideNewPlayer(15, true, {1, kDay}), Decision{});
    EXPECT_EQ(offers::DecideNewPlayer(15, true, {1, 5, true}), Decision{});
}

TEST(OfferRules, BigSalesRotateWeekly)
{
    // Packs 10 to 15 form a ring, so 12 leads to 13 and 15 back to 10. The week includes its
    // limit: 7 * kDay already starts the next pack. Ages are unsigned, so -60 becomes 4294967236,
    // far more than a week, and the sale moves on.
    const struct {
        const char* name;
        History last;
        Decision expected;
    } cases[] = {
        {"running", {12, 4 * kHour - 1}, {Continue, 12}},
        {"bought", {12, 60, true}, {}},
        {"between two", {12, 7 * kDay - 1}, {}},
        {"the next", {12, 7 * kDay, true}, {Start, 13}},
        {"round again", {15, 7 * kDay}, {Start, 10}},
        {"started in the future", {10, static_cast<std::uint32_t>(-60)}, {Start, 11}},
        {"an unknown pack has no cycle to wait for", {99, 0}, {Start, 10}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(offers::DecideBigSale(30, true, each.last), each.expected) << each.name;
    }
    EXPECT_EQ(offers::DecideBigSale(29, false, {}), Decision{});
    EXPECT_EQ(offers::DecideBigSale(30, false, {}), (Decision{Start, 10}));
}

TEST(OfferRules, SpecialOffersGoByTier)
{
    const History firstOver{2, 8 * kHour + 1};
    // Here a cycle must be exceeded: at 8 * kHour nothing starts, one second later it may. Lives
    // win over coins, and coins over boosters. The third tier opens at 112 plus 40 times the third
    // fact, so with 1 the limit is 152: 151 gets nothing.
    const struct {
        const char* name;
        int reach;
        History last;
        offers::SpecialFacts facts;
        Decision expected;
    } cases[] = {
        {"too early", 39, {}, {}, {}},
        {"the first tier comes first", 200, {}, {}, {Start, 2, 1}},
        {"and continues", 55, {2, kHour}, {true}, {Continue, 2}},
        {"its cycle holds the second back", 55, {2, 8 * kHour}, {.firstTierShown = true, .livesRunOut = 4}, {}},
        {"lives", 55, firstOver, {.firstTierShown = true, .livesRunOut = 4, .coinUse = 1}, {Start, 5, 2}},
        {"coins", 55, firstOver, {.firstTierShown = true, .totalCoinUse = 3000, .itemUse = 1}, {Start, 4, 2}},
        {"boosters", 55, firstOver, {.firstTierShown = true, .totalItemUse = 5}, {Start, 3, 2}},
        {"no habit", 55, firstOver, {true}, {}},
        {"the third tier's pack under the second's flag",
         112,
         firstOver,
         {.firstTierShown = true, .itemUse = 1},
         {Start, 6, 2}},
        {"the third tier every 40 stages", 112, {8, 4 * kDay + 1}, {true, true, 0}, {Start, 9, 3}},
        {"but no more often", 151, {8, 4 * kDay + 1}, {true, true, 1}, {}},
        {"round again", 152, {9, 4 * kDay + 1}, {true, true, 1}, {Start, 6, 3}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(offers::DecideSpecial(each.reach, each.last, each.facts), each.expected) << each.name;
    }
}

} // namespace
