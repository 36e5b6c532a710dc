#pragma once

// The reach stage from which each feature of the home overlay is open. The pictures of the unlock tips spell them out.

inline constexpr int kDailyAwardFromStage = 10;
inline constexpr int kSkyExpressFromStage = 10;
inline constexpr int kHonoursFromStage = 15;
inline constexpr int kGardenFromStage = 20;
inline constexpr int kTurntableFromStage = 25;
inline constexpr int kLightSkyFromStage = 36;
inline constexpr int kSkyArenaFromStage = 60;
