/*
 * Describes axis-aligned rectangles by their lower left corner and extent, with y pointing up. The
 * far edges are computed from these on demand, and the tests and combinations compare edges. Edges
 * belong to the rectangle, so touching counts as meeting.
 */
#pragma once

#include "engine/geometry/Size.h"

#include <algorithm>
#include <array>
#include <span>

namespace engine {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}
    constexpr Rect(Number auto left, Number auto bottom, Number auto w, Number auto h)
        : Rect(Vec2(left, bottom), Size(w, h))
    {
    }

    /// The smallest rectangle that holds all the points.
    static constexpr Rect Around(std::span<const Vec2> points)
    {
        // Starting from the first point rather than from zero keeps the origin out of the result
        // unless a point reaches it. No points give a zero rectangle at the origin.
        Vec2 low = points.empty() ? Vec2() : points.front();
        Vec2 high = low;
        for (const Vec2 point : points) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    // Compares floats exactly. Director::Render relies on this to see that a viewport fills its
    // surface, which works because FitInside returns the limit itself when it snaps a length.
    constexpr bool operator==(const Rect&) const = default;
    constexpr float Right() const { return x + width; }
    constexpr float Top() const { return y + height; }
    constexpr Vec2 Origin() const { return {x, y}; }
    constexpr Size Extent() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool IsEmpty() const { return Extent().IsEmpty(); }

    /// Counter-clockwise from the lower left.
    constexpr std::array<Vec2, 4> Corners() const { return {{{x, y}, {Right(), y}, {Right(), Top()}, {x, Top()}}}; }

    /// The edges count as inside.
    constexpr bool Contains(Vec2 point) const
    {
        return point.x >= x && point.x <= Right() && point.y >= y && point.y <= Top();
    }

    // Rectangles that share only an edge intersect, though their Intersection then has no width or
    // no height.
    constexpr bool Intersects(const Rect& other) const
    {
        return x <= other.Right() && other.x <= Right() && y <= other.Top() && other.y <= Top();
    }

    /// The smallest rectangle that holds both.
    constexpr Rect Union(const Rect& other) const
    {
        // A zero rectangle still counts as a point: joining a default Rect with {5, 5, 1, 1} gives
        // {0, 0, 6, 6}, so it is no neutral start for gathering bounds.
        const float left = std::min(x, other.x);
        const float bottom = std::min(y, other.y);
        return {left, bottom, std::max(Right(), other.Right()) - left, std::max(Top(), other.Top()) - bottom};
    }

    constexpr Rect Intersection(const Rect& other) const
    {
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        // Without the clamp, rectangles that lie apart would give a negative extent: {0, 0, 10,
        // 10} and {20, 0, 5, 5} have a width of 10 - 20, which becomes 0, while x stays 20 and the
        // height 5.
        return {left, bottom, std::max(0.0f, std::min(Right(), other.Right()) - left),
                std::max(0.0f, std::min(Top(), other.Top()) - bottom)};
    }
};

} // namespace engine
