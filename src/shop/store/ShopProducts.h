#pragma once

#include "data/records/Items.h"

#include <optional>

/// What the shop's buttons sell, by their tags.
namespace shop {

inline constexpr int kTagFreeVideo = 0;
inline constexpr int kPaidCoinOffers = 6; ///< Tags 1 to 6.
inline constexpr int kPackOffers = 6;
inline constexpr int kPackOfferTagBase = 20;   ///< + the offer, from 1.
inline constexpr int kTimedPackTagBase = 1000; ///< + the pack's kind.
inline constexpr int kTagPiggy = 1039;

struct Product {
    enum class Sort { CoinOffer, PackOffer, TimedPack, Piggy };

    Sort sort;
    int index; ///< The store's.
    int packKind = 0;
    ItemList goods{};
};

/// Nothing for an unknown tag, or when the configuration lacks the goods.
std::optional<Product> FindProduct(int tag);

/// The band, 0 to 7, in which analytics reports a coin balance.
int BalanceBand(int coins);

} // namespace shop
