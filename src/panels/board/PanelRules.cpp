/*
 * Arithmetic on the arguments alone gives portal progress, prices, coin bands and target places,
 * while the booster and portal checks read the game status.
 */
#include "panels/board/PanelRules.h"

#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"

#include <algorithm>
#include <array>

namespace panels {

// The levels need no particular order. With levels 5, 9 and 14, reach stage 9 and current level 9,
// passed and position are both 1. A level that is not in the list leaves position at 0.
PortalProgress ProgressInPortal(const std::vector<int>& levels, int reachStage, int currentLevel)
{
    PortalProgress progress;
    for (int index = 0; index < std::ssize(levels); ++index) {
        if (levels[index] < reachStage)
            ++progress.passed;
        if (levels[index] == currentLevel)
            progress.position = index;
    }
    return progress;
}

int UnlockPrice(int lock)
{
    return (lock + 1) * 1000;
}

int CoinBand(int coins)
{
    constexpr std::array kBandStarts{1000, 2000, 3000, 5000, 10000};
    // A balance equal to a start belongs to the band it opens: 999 gives 1, 1000 gives 2, 10000
    // gives 6.
    return 1 + static_cast<int>(std::ranges::upper_bound(kBandStarts, coins) - kBandStarts.begin());
}

float TargetOffset(int index, int targetCount)
{
    constexpr float kPitch = 90;
    const int lastPlace = std::min(targetCount, 3) - 1;
    // Three targets lie at -90, 0 and 90, two at -45 and 45.
    return kPitch * (static_cast<float>(std::min(index, lastPlace)) - static_cast<float>(lastPlace) / 2);
}

bool IsBoosterFree(int boosterId, int failuresNeeded)
{
    const CGameStatusMgr& status = GameStatus();
    const HardLevel* hard = FindHardLevel(status.GetCurrentStage());
    return hard && hard->item == boosterId && hard->level == status.GetReachStage() &&
           status.GetHardFailure(hard->number) >= failuresNeeded;
}

bool IsBoosterOpen(int boosterId)
{
    return GameStatus().GetReachStage() >= GameStatus().GetItemOpenLevelInfo(boosterId);
}

bool IsPortalLevel()
{
    return CConfigFileMgr::instance()->getStageInfoByStageID(GameStatus().GetCurrentStage()).Dif == kPortalLevelDif;
}

} // namespace panels
