/*
 * Turns a button's tag into the product it sells by testing the ranges of tags in turn, and grades
 * a coin balance by counting the thresholds it has reached.
 */
#include "shop/store/ShopProducts.h"

#include "shop/award/DiamondFlight.h"
#include "shop/packs/GiftPacks.h"
#include "shop/packs/Payments.h"

#include <algorithm>

namespace shop {
namespace {

/// Of a big sale's three, the shop sells the middle one.
constexpr int kBigSaleChoice = 1;

std::optional<Product> Lookup(int tag)
{
    using enum Product::Sort;
    if (tag >= 1 && tag <= kPaidCoinOffers) {
        return Product{CoinOffer, tag - 1, 0, ShopItemGoods(tag)};
    }
    // Pack offers follow the paid coin offers in the index: tag 21 gives 6 + 21 - 20 - 1 = 6, tag
    // 26 gives 11.
    if (tag > kPackOfferTagBase && tag <= kPackOfferTagBase + kPackOffers) {
        return Product{PackOffer, kPaidCoinOffers + tag - kPackOfferTagBase - 1, 0, ShopItemGoods(tag)};
    }
    if (const int kind = tag - kTimedPackTagBase; packs::FamilyOf(kind)) {
        return Product{TimedPack, packs::ProductOf(kind, kBigSaleChoice), kind, packs::GoodsOf(kind, kBigSaleChoice)};
    }
    return std::nullopt;
}

} // namespace

std::optional<Product> FindProduct(int tag)
{
    // Answered before Lookup, which would try 1039 as timed pack kind 39. It carries no goods, so
    // the check below would reject it.
    if (tag == kTagPiggy) {
        return Product{Product::Sort::Piggy, payments::kPiggyProduct};
    }
    const std::optional<Product> product = Lookup(tag);
    return product && !product->goods.empty() ? product : std::nullopt;
}

int BalanceBand(int coins)
{
    constexpr int kBandStarts[]{500, 850, 1000, 2000, 3000, 5000, 10000};
    // 999 has reached 500 and 850, so it is band 2; 1000 is band 3.
    return static_cast<int>(std::ranges::count_if(kBandStarts, [coins](int start) { return coins >= start; }));
}

} // namespace shop
