#pragma once

#include "data/records/Items.h"

#include <optional>

class Json;

namespace cash {

/// Reads the object of rewards that a gift code is worth. A direct grant (a level, the piggy bank, an offer, blue
/// diamonds) is applied here and stands for the whole gift, so nothing is returned. Otherwise the result is the list
/// for the reward panel, which credits it.
std::optional<ItemList> RedeemGift(const Json& gift);

} // namespace cash
