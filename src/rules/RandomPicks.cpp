/*
 * Draws a list entry with a chance in proportion to its weight.
 */
#include "rules/RandomPicks.h"

#include <cstdint>
#include <limits>

int TotalWeight(const LuckyList& list)
{
    std::int64_t total = 0;
    for (const LuckySpecialItemType& entry : list)
        total += entry.Weight;
    return static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max()));
}

int FindChoosedElementByPro(const LuckyList& list)
{
    const int total = TotalWeight(list);
    if (total == 0)
        return 0;
    auto draw = static_cast<std::int64_t>(RandomIndex(total));
    int index = 0;
    // With weights 2, 3 and 5, a draw of 6 drops to 4, then to 1, which is below 5: index 2.
    while (draw >= list[index].Weight)
        draw -= list[index++].Weight;
    return index;
}
