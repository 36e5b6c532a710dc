#pragma once

// The login reward's eggs, which the days' cells show and the reward panel hatches: one animation hatches the eggs of
// days 1 to 6 and another the big egg of day 7, so each of the two is drawn in one shell wherever it appears.

#include "kit/Kit.h"

namespace art::daily {

inline constexpr Tone kDayEgg = kTeal;
inline constexpr Tone kBigEgg = kGold;

} // namespace art::daily
