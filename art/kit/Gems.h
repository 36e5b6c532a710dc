#pragma once

#include "kit/Drawing.h"

namespace art {

inline constexpr int kGemColors = 7;
inline constexpr double kElementSize = 82;

/// Colours 1 to 7: blue round, green hexagon, red diamond, yellow star, violet square, orange triangle, pink heart.
Tone GemTone(int color);
Drawing Gem(int color, double size = kElementSize);
/// A colour's cut in another tone.
Drawing Gem(int color, double size, const Tone& tone);

// The specials. On the board they belong to no colour and wear `Charged`.
/// Points up.
Drawing Rocket(double size = kElementSize, const Tone& tone = kRed);
/// Has a nose at both ends, up and down.
Drawing LineRocket(double size = kElementSize, const Tone& tone = kRed);
Drawing Bomb(double size = kElementSize, const Tone& tone = kRed);
Drawing ThornBall(double size = kElementSize, const Tone& tone = kViolet);
/// Heads up.
Drawing Butterfly(double size = kElementSize, const Tone& tone = kTeal);
Drawing RainbowBall(double size = kElementSize);
/// With the halo of a special behind it, on the same canvas.
Drawing Charged(const Drawing& special);

} // namespace art
