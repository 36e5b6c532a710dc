#pragma once

#include <vector>

/// The decisions of the level-start and failure panels that need no node.
namespace panels {

inline constexpr int kPortalLockCount = 3;

/// Where the player stands among the levels of a portal.
struct PortalProgress {
    int passed = 0;   ///< Levels below the reach stage, and so the next lock to open.
    int position = 0; ///< Of the level at hand.

    bool operator==(const PortalProgress&) const = default;
};

PortalProgress ProgressInPortal(const std::vector<int>& levels, int reachStage, int currentLevel);

int UnlockPrice(int lock);

/// The band, 1 to 6, under which a coin balance is reported.
int CoinBand(int coins);

/// How far from the middle of the row the target with this index lies. A fourth lies on the third.
float TargetOffset(int index, int targetCount);

/// Whether the booster is the one that the level at hand introduces, and the player has failed that level so often.
bool IsBoosterFree(int boosterId, int failuresNeeded);

bool IsBoosterOpen(int boosterId);

bool IsPortalLevel();

} // namespace panels
