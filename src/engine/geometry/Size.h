/*
 * Holds a width and a height as floats, built from any mix of arithmetic types, with helpers for
 * scaling, the midpoint and emptiness.
 */
#pragma once

#include "engine/geometry/Vec2.h"

namespace engine {

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Vec2 Center() const { return {width / 2, height / 2}; }
    // One side at or below zero is enough, so 5 by 0 is empty.
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
};

} // namespace engine
