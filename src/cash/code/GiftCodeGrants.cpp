/*
 * Turns the JSON of a gift into effects. The direct grants are tried in table order, and the first
 * that applies ends the work; otherwise the listed rewards found in the object are gathered for
 * the caller to hand out.
 */
#include "cash/code/GiftCodeGrants.h"

#include "base/Json.h"
#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/GameTime.h"

namespace cash {
namespace {

void StartBigSale(int id)
{
    CGameStatusMgr& status = GameStatus();
    status.SaveBigSaleStartTime(GameTime());
    status.SaveLastBigSaleID(id);
    status.SaveLastBigSaleBuyStatus(0);
}

void StartSpecialOffer(int id)
{
    CGameStatusMgr& status = GameStatus();
    status.SaveOneCutOffGiftShowFlag(1);
    status.SaveTestGiftShowFlag(1);
    status.AddGeneralSpecialOfferTimes(1);
    status.SaveSpecialOfferStartTime(GameTime());
    status.SaveLastSpecialOfferBuyStatus(0);
    status.SaveLastSpecialOfferID(id);
}

// One key that changes the game state at once. Table order decides between keys: a gift with both
// "Lv" 5 and "BigSale" 2 sets the stage and starts no sale.
struct DirectGrant {
    const char* key;
    void (*apply)(int value);
    // When true, a zero or negative number does not count and the search goes on to the next
    // entry. The piggy bank's entry turns this off, so such a number is applied there and ends the
    // search.
    bool needsPositiveValue = true;
};

/// The first that applies wins.
constexpr DirectGrant kDirectGrants[] = {
    {"Lv", [](int stage) { GameStatus().SetReachStage(stage); }},
    {"Piggy_AddCrystal", [](int coins) { GameStatus().GrantPigCoins(coins); }, false},
    {"BigSale", StartBigSale},
    {"BlueDiamond", [](int count) { GameStatus().AddBlueDiamond(count); }},
    {"SpecialOffer", StartSpecialOffer},
};

struct ListedReward {
    const char* key;
    int type;
    int id;
    int seconds = 0; ///< Of unlimited lives, whose number goes into the id.
};

constexpr ListedReward kListedRewards[] = {
    {"Diamand", RewardCoins, 0},
    {"Health_1", RewardLife, 1},
    {"Health_30min", RewardLife, kUnlimitedLifeId, kSecondsPerHour / 2},
    {"Health_1hour", RewardLife, kUnlimitedLifeId, kSecondsPerHour},
    {"Health_2hour", RewardLife, kUnlimitedLifeId, 2 * kSecondsPerHour},
    {"Health_3hour", RewardLife, kUnlimitedLifeId, 3 * kSecondsPerHour},
    {"Health_6hour", RewardLife, kUnlimitedLifeId, 6 * kSecondsPerHour},
    {"Item_1", RewardItem, 1},
    {"Item_2", RewardItem, 2},
    {"Item_3", RewardItem, 3},
    {"Item_4", RewardItem, 4},
};

sItemOutInfo ItemOf(const ListedReward& reward, int value)
{
    // For timed lives the gift's number is added to the id and the table gives the duration:
    // "Health_30min" with 2 becomes kUnlimitedLifeId + 2 for half an hour. The sum saturates
    // instead of overflowing.
    if (reward.seconds > 0) {
        return {reward.type, SaturatingAdd(reward.id, value), reward.seconds};
    }
    return {reward.type, reward.id, value};
}

} // namespace

std::optional<ItemList> RedeemGift(const Json& gift)
{
    for (const DirectGrant& grant : kDirectGrants) {
        const std::optional<int> value = gift[grant.key].Int();
        if (value && (*value > 0 || !grant.needsPositiveValue)) {
            grant.apply(*value);
            return std::nullopt;
        }
    }
    // A gift with none of the listed keys yields an empty list, which is not the same as the none
    // of a direct grant.
    ItemList rewards;
    for (const ListedReward& reward : kListedRewards) {
        if (const std::optional<int> value = gift[reward.key].Int()) {
            rewards.push_back(ItemOf(reward, *value));
        }
    }
    return rewards;
}

} // namespace cash
