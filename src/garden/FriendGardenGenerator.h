#pragma once

#include "core/state/GardenState.h"

struct GardenDesInfo;
class RandomSource;

namespace garden {

/// A friend is nobody real: each visit makes a garden up, and nothing of it is saved.
struct FriendGarden {
    static constexpr int kTopLevel = 100;

    std::map<int, BowlData> bowls;
    int level = kTopLevel; ///< Decides which places are open.
};

/// The garden of the first visit, through which the tutorial leads.
FriendGarden FirstFriendGarden();

/// Draws a bowl count and a range of coins, then fills that many bowls until what they are worth lies in the range.
FriendGarden DrawFriendGarden(const GardenDesInfo& config, RandomSource& random);

} // namespace garden
