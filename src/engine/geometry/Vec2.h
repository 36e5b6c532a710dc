#pragma once

#include <cmath>
#include <type_traits>

namespace engine {

/// Layout mixes integers and floats freely, so the geometry types take any of them without a cast.
template <class T>
concept Number = std::is_arithmetic_v<T>;

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees)
{
    return degrees * (kPi / 180);
}

constexpr float Degrees(float radians)
{
    return radians * (180 / kPi);
}

/// A point or an offset in design units, y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto atX, Number auto atY) : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    float Length() const { return std::sqrt(x * x + y * y); }
    float DistanceTo(Vec2 other) const { return (other - *this).Length(); }
    /// Radians, counter-clockwise from the x axis.
    float Angle() const { return std::atan2(y, x); }
    /// Length 1, or zero for the zero vector.
    Vec2 Normalized() const { return *this == Vec2() ? Vec2() : *this / Length(); }
};

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t)
{
    return from + (to - from) * t;
}

} // namespace engine
