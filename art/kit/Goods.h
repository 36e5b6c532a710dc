#pragma once

#include "kit/Drawing.h"

namespace art {

/// One reward of the configuration.
struct Good {
    bool IsCoins() const { return type == 0; }

    int type;
    int id;
    int count;
};

// A picture that shows goods reads them from Resources/config, so that it cannot promise what the game does not give.
// An id that the file lacks has no goods.
std::vector<Good> ShopItemGoods(int id);
std::vector<Good> GiftBoxGoods(int id);
/// By slot. The wheel has codes of its own for cash and unlimited lives.
std::vector<Good> WheelPrizes();

/// "1,500", "x3", or for unlimited lives "30min" and "2h".
std::string AmountText(const Good& good);
Drawing GoodIcon(const Good& good, double size);
/// Each icon with its amount.
std::vector<Drawing> CountedGoods(const std::vector<Good>& goods, double size);

} // namespace art
