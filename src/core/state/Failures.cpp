/*
 * Counts lost attempts per level, per hard level and for the newest level. Numbers start at 1 and
 * go through Numbered(), whose null result makes a write do nothing. The counts of main levels
 * stay in memory, while the others are saved with each change.
 */
#include "core/state/Failures.h"

#include <algorithm>

#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/CUserDataMgr.h"
#include "core/state/Numbered.h"

// Level 18 gives the entry with number 2 and item 3. The pointer leads into the constant table, so
// it stays valid and must not be freed.
const HardLevel* FindHardLevel(int level)
{
    const auto found = std::ranges::find(kHardLevels, level, &HardLevel::level);
    return found == kHardLevels.end() ? nullptr : &*found;
}

void Failures::AddFailure()
{
    if (int* count = Numbered(m_vecStageFailure, GameStatus().m_nCurStage))
        ++*count;
}

int Failures::GetStageFailure(int level) const
{
    return NumberedOrZero(m_vecStageFailure, level);
}

void Failures::AddHardFailure(int number)
{
    if (int* count = Numbered(m_vecHardFailure, number)) {
        *count = SaturatingAdd(*count, 1);
        // Saves the new total, not the step.
        CUserDataMgr::SaveHardLevelFailureInfo(number, *count);
    }
}

int Failures::GetHardFailure(int number) const
{
    return NumberedOrZero(m_vecHardFailure, number);
}

void Failures::SaveHardGuide(int number)
{
    if (int* shown = Numbered(m_vecHardGuide, number)) {
        *shown = 1;
        CUserDataMgr::SaveHardLevelGuideInfo(number);
    }
}

int Failures::GetHardGuide(int number) const
{
    return NumberedOrZero(m_vecHardGuide, number);
}

void Failures::AddNewestLevelFailureTimes()
{
    SaveNewestLevelFailureTimes(SaturatingAdd(m_nNewestLevelFailureTimes, 1));
}

void Failures::SaveNewestLevelFailureTimes(int count)
{
    m_nNewestLevelFailureTimes = count;
    CUserDataMgr::SaveNewestLevelFailureTimes(count);
}
