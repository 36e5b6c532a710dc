#pragma once

#include "engine/geometry/Vec2.h"

namespace engine {

/// A point in space; z points at the viewer.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
};

/// An affine map of space, given by where the three axes and the origin go.
struct Transform {
    Vec3 xAxis{1, 0, 0};
    Vec3 yAxis{0, 1, 0};
    Vec3 zAxis{0, 0, 1};
    Vec3 origin{};

    /// Scales, turns clockwise by `degrees`, then moves to `position`.
    static Transform Flat(Vec2 position, float degrees, Vec2 scale)
    {
        const float sine = degrees == 0 ? 0 : std::sin(Radians(degrees));
        const float cosine = degrees == 0 ? 1 : std::cos(Radians(degrees));
        return {.xAxis = {cosine * scale.x, -sine * scale.x, 0},
                .yAxis = {sine * scale.y, cosine * scale.y, 0},
                .origin = {position.x, position.y, 0}};
    }

    constexpr Vec3 Direction(Vec3 v) const { return xAxis * v.x + yAxis * v.y + zAxis * v.z; }
    constexpr Vec3 Apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }

    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const
    {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Direction(inner.zAxis),
                origin + Direction(inner.origin)};
    }
};

} // namespace engine
