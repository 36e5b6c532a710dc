/*
 * Holds 8-bit colours and combines them by tinting and blending. Both work in wider numbers and
 * pass through the constructor, which clamps each channel instead of letting it wrap.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

/// Channels from 0 to 255, not premultiplied.
struct Color {
    // The default, opaque white, is neutral for operator*, as x * 255 / 255 is x.
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color() = default;
    constexpr Color(int red, int green, int blue, int alpha = 255)
        : r(Channel(red)), g(Channel(green)), b(Channel(blue)), a(Channel(alpha))
    {
    }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(int alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const
    {
        // The division drops the fraction: 128 * 128 / 255 gives 64.
        return {r * other.r / 255, g * other.g / 255, b * other.b / 255, a * other.a / 255};
    }

    static constexpr std::uint8_t Channel(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }
};

/// An elastic easing takes t past 0 and 1, so a channel may overshoot before it is clamped.
inline Color Lerp(Color from, Color to, float t)
{
    // From 100 to 250 at t = 1.2 this gives 280, which the constructor cuts to 255.
    const auto mix = [t](float a, float b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

namespace colors {
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGray{166, 166, 166};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0};
// Transparent black, so a blend towards white passes through grey; WithAlpha(0) keeps the hue for
// a fade.
inline constexpr Color kClear{0, 0, 0, 0};
} // namespace colors

} // namespace engine
