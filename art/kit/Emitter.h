#pragma once

#include "kit/Paint.h"

namespace art {

/// A value, and how far each particle may differ from it either way.
struct Varied {
    constexpr Varied(double middle = 0, double range = 0) : value(middle), spread(range) {}

    double value;
    double spread;
};

inline constexpr double kEndless = -1;

/// A particle system. Angles are in degrees, anticlockwise from the right.
struct Emitter {
    int maxParticles = 30;
    double duration = kEndless;
    /// Particles a second; 0 chooses the rate that uses them all.
    double rate = 0;
    Varied life{0.7, 0.2};
    Varied angle{90, 180};
    Varied speed{40, 20};
    Varied startSize{24, 8};
    Varied endSize{4};
    Varied startSpin{0, 90};
    Varied endSpin{0, 180};
    Varied radialAcceleration{};
    double spreadX = 0;
    double spreadY = 0;
    double gravityX = 0;
    double gravityY = 0;
    Color startColor = kWhite;
    Color endColor = kClear;
    Color colorSpread{0x000000, 0};
    bool additive = true;
};

/// Glints that hover over a cell.
inline constexpr Emitter kGlitter{.maxParticles = 6, .speed = {10, 6}, .spreadX = 28, .spreadY = 28};
/// What something flying leaves behind.
inline constexpr Emitter kTrail{
    .maxParticles = 50, .life = {0.45, 0.15}, .startSize = {32, 10}, .spreadX = 6, .spreadY = 6};
inline constexpr Emitter kFirework{.maxParticles = 70,
                                   .duration = 0.08,
                                   .life = {1, 0.3},
                                   .speed = {210, 90},
                                   .startSize = {34, 10},
                                   .gravityY = -170};
inline constexpr Emitter kDebris{.maxParticles = 12,
                                 .duration = 0.05,
                                 .life = {0.55, 0.15},
                                 .angle = {90, 80},
                                 .speed = {220, 90},
                                 .endSize = {12},
                                 .spreadX = 16,
                                 .spreadY = 16,
                                 .gravityY = -900,
                                 .additive = false};
/// Falls from a line as wide as the screen.
inline constexpr Emitter kConfettiRain{.maxParticles = 40,
                                       .life = {4, 1},
                                       .angle = {270, 25},
                                       .speed = {170, 70},
                                       .startSize = {22, 6},
                                       .endSize = {20},
                                       .endSpin = {0, 720},
                                       .spreadX = 340,
                                       .gravityY = -50,
                                       .additive = false};

} // namespace art
