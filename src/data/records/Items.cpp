/*
 * Looks up reward and price lists, answering an absent id or type with an empty list or 0.
 */
#include "data/records/Items.h"

#include "data/Lookup.h"

#include <algorithm>

const ItemList& ItemsOf(const ItemTable& table, int id)
{
    return FindOrEmpty(table, id);
}

int FirstCountOf(const ItemList& items, RewardType type)
{
    const auto found = std::ranges::find(items, int{type}, &sItemOutInfo::Type);
    return found == items.end() ? 0 : found->Count;
}
