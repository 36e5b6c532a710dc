#pragma once

#include "engine/geometry/Vec2.h"

/// Easing curves, from progress to progress. Each shape is written for its "in" end; Out and InOut mirror it.
namespace engine::curves {

template <class Curve>
float Out(Curve in, float t)
{
    return 1 - in(1 - t);
}

template <class Curve>
float InOut(Curve in, float t)
{
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

inline float Quadratic(float t)
{
    return t * t;
}

inline float Cubic(float t)
{
    return t * t * t;
}

inline float Sine(float t)
{
    return 1 - std::cos(t * kPi / 2);
}

inline float Back(float t)
{
    constexpr float kTenPercentOvershoot = 1.70158f;
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

inline float Elastic(float t, float period)
{
    constexpr float kUsualPeriod = 0.3f;
    if (t <= 0 || t >= 1) {
        return t;
    }
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / (period > 0 ? period : kUsualPeriod));
}

inline float Bounce(float t)
{
    // Four parabolic hops, each twice as long as the one before; the last stops at its top.
    const float at = t * 22;
    float start = 0;
    float halfLength = 1;
    while (halfLength < 8 && at > start + 2 * halfLength) {
        start += 2 * halfLength;
        halfLength *= 2;
    }
    return (Quadratic(halfLength) - Quadratic(at - start - halfLength)) / 64;
}

} // namespace engine::curves
