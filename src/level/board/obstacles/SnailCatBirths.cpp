/*
 * Sets the number of births from a wave, periodic or equal to the erased count, then from owed
 * births, and failing both from the minimum on the board.
 */
#include "level/board/obstacles/SnailCatBirths.h"

#include "base/Random.h"
#include "data/records/StageInfo.h"

#include <algorithm>
#include <utility>

namespace {

int PeriodicWave(const ButterFlyRule& rule, int movesMade)
{
    // The first test also guards the modulo against zero. Move 1 brings no wave, even with a
    // period of 1.
    if (rule.Period < 1 || movesMade == 1 || movesMade % rule.Period != 0)
        return 0;
    return rule.MaxWave <= rule.MinWave ? rule.MinWave : Random().Between(rule.MinWave, rule.MaxWave);
}

} // namespace

int SnailCatBirths::CheckGenerateButterFly(const ButterFlyRule& rule, int movesMade, int onBoard)
{
    int wanted = rule.Periodic ? PeriodicWave(rule, movesMade) : m_nErasedSnailCats;
    if (wanted <= 0)
        wanted = std::exchange(m_nPendingSnailCats, 0);
    if (wanted == 0)
        return std::max(0, rule.MinOnBoard - onBoard);

    // With a limit of 5, 3 on the board and 4 wanted, 2 are born and 2 are owed.
    const int born = std::clamp(rule.MaxOnBoard - onBoard, 0, wanted);
    m_nPendingSnailCats += wanted - born;
    return born;
}
