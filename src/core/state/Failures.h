#pragma once

#include <array>

#include "core/state/StageProgress.h"

/// A level that introduces a booster by being hard without it.
struct HardLevel {
    int number; ///< 1 to 3, as the failure counters and story flags are numbered.
    int level;
    int item;
};

inline constexpr std::array<HardLevel, 3> kHardLevels{{{1, 13, 1}, {2, 18, 3}, {3, 24, 2}}};

/// Null for an ordinary level.
const HardLevel* FindHardLevel(int level);

/// The lost attempts that decide when the player gets help.
class Failures {
public:
    /// Counts a failure of the current main level, for this run only.
    void AddFailure();
    int GetStageFailure(int level) const;
    void AddHardFailure(int number);
    int GetHardFailure(int number) const;
    /// Notes that the hard level's help story was shown.
    void SaveHardGuide(int number);
    int GetHardGuide(int number) const;
    void AddNewestLevelFailureTimes();
    void SaveNewestLevelFailureTimes(int count);

    std::array<int, kHardLevels.size()> m_vecHardGuide{};
    std::array<int, kHardLevels.size()> m_vecHardFailure{};
    std::array<int, kMaxStage> m_vecStageFailure{}; ///< Level n is entry n - 1.
    int m_nNewestLevelFailureTimes = 0;
};
