/*
 * Derives a timed pack's family, store product, contents, duration and price tier from its kind.
 * FamilyOf is the gate for durations, goods and remaining time, so an unknown kind gives them zero
 * or nothing. The time left combines the duration with the id and start time kept in the game
 * status.
 */
#include "shop/packs/GiftPacks.h"

#include "core/CGameStatusMgr.h"
#include "core/GameTime.h"
#include "data/CConfigFileMgr.h"

#include <algorithm>
#include <array>
#include <limits>

namespace packs {
namespace {

/// Of kinds 1 to 9.
constexpr std::array kProducts{12, 16, 13, 14, 15, 17, 18, 19, 20};
constexpr int kFirstBigSaleProduct = 21;

// An unknown kind counts as run out. An offer of 4 hours begun 5 hours ago leaves -3600 seconds,
// which is clamped to 0.
int SecondsLeft(int kind, int startTime)
{
    if (!FamilyOf(kind)) {
        return 0;
    }
    const std::int64_t left = OfferSeconds(kind) - SecondsSince(startTime);
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max()));
}

} // namespace

std::optional<Family> FamilyOf(int kind)
{
    if (kind < kNewPlayerKind || kind > kLastKind) {
        return std::nullopt;
    }
    if (kind == kNewPlayerKind) {
        return Family::NewPlayer;
    }
    return kind < kFirstBigSale ? Family::SpecialOffer : Family::BigSale;
}

// Big sales take three consecutive products each, from 21 on: kind 12 with choice 1 gives 21 + 3 *
// 2 + 1 = 28. The kind has to be a known one; 0 makes at() throw.
int ProductOf(int kind, int choice)
{
    if (kind >= kFirstBigSale) {
        return kFirstBigSaleProduct + kBigSaleChoices * (kind - kFirstBigSale) + choice;
    }
    return kProducts.at(static_cast<std::size_t>(kind - kNewPlayerKind));
}

ItemList GoodsOf(int kind, int choice)
{
    if (!FamilyOf(kind)) {
        return {};
    }
    const ItemList& goods = ItemsOf(CConfigFileMgr::instance()->getEcnomicInfo().GiftBoxs, kind);
    if (kind < kFirstBigSale) {
        return goods;
    }
    // A negative choice turns into a huge index and so ends in the empty list as well.
    const auto index = static_cast<std::size_t>(choice);
    return index < goods.size() ? ItemList{goods[index]} : ItemList{};
}

int OfferSeconds(int kind)
{
    if (!FamilyOf(kind)) {
        return 0;
    }
    if (kind == kNewPlayerKind) {
        return kSecondsPerDay;
    }
    // Kind 2 and the big sales run for 4 hours, kinds 3 to 9 for 8.
    return (kind == kFirstSpecialOffer || kind >= kFirstBigSale ? 4 : 8) * kSecondsPerHour;
}

int SecondsLeft(Family family)
{
    const CGameStatusMgr& status = GameStatus();
    switch (family) {
    case Family::NewPlayer: return SecondsLeft(kNewPlayerKind, status.m_nOneSpecialTime);
    case Family::SpecialOffer: return SecondsLeft(status.m_nLastSpecialOfferID, status.m_nSpecialOfferTime);
    case Family::BigSale: break;
    }
    return SecondsLeft(status.m_nLastBigSaleID, status.m_nBigSaleTime);
}

OfferSlot& SlotOf(Family family)
{
    switch (family) {
    case Family::NewPlayer: return GameStatus().m_newPlayerOffer;
    case Family::SpecialOffer: return GameStatus().m_specialOffer;
    case Family::BigSale: break;
    }
    return GameStatus().m_bigSaleOffer;
}

int SpecialOfferTier(int kind)
{
    if (kind == kFirstSpecialOffer) {
        return 3;
    }
    // Kinds 3 to 5 are tier 1, and 6 to 9 tier 2.
    return kind <= 5 ? 1 : 2;
}

} // namespace packs
