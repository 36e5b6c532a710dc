#pragma once

#include <cstdint>

inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

/// The game clock, which every timed rule reads.
int GameTime();

/// Negative for a time in the future. Wide, since saved times are not validated.
std::int64_t SecondsSince(int time);

/// The local midnights between `time` and now; 0 for a time in the future.
int DaysSince(int time);

inline bool IsNewDaySince(int time)
{
    return DaysSince(time) > 0;
}
