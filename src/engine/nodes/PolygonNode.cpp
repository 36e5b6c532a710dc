/*
 * Cuts each added outline into triangles once and appends them to one list, which Draw hands over
 * whole. The cutting works by ears: a corner whose triangle holds no other point of the outline is
 * emitted and removed, until fewer than three points are left. Rectangles and circles are turned
 * into outlines and take the same path.
 */
#include "engine/nodes/PolygonNode.h"

#include "engine/render/Painter.h"

#include <algorithm>

namespace engine {
namespace {

/// Positive when the way from a through b to c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool IsClockwise(const std::vector<Vec2>& outline)
{
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) {
        // The sum is twice the signed area: the square (0, 0), (1, 0), (1, 1), (0, 1) gives 1 + 1
        // = 2, so it is counter-clockwise. Fewer than three points give 0.
        area += Turn(outline[0], outline[i - 1], outline[i]);
    }
    return area < 0;
}

std::array<Vec2, 3> CornerAt(const std::vector<Vec2>& outline, std::size_t index)
{
    const std::size_t count = outline.size();
    // Adding count before subtracting keeps the unsigned index from wrapping below zero: of 4
    // points, corner 0 has the neighbours 3 and 1.
    return {outline[(index + count - 1) % count], outline[index], outline[(index + 1) % count]};
}

/// Whether a corner of a counter-clockwise outline can be cut off without cutting into the rest.
bool IsEar(const std::vector<Vec2>& outline, std::size_t index)
{
    const std::array<Vec2, 3> corner = CornerAt(outline, index);
    const auto isInside = [&corner](Vec2 point) {
        // Points equal to one of the three corners are skipped by value, so a repeated point does
        // not block an ear. Points on an edge do count as inside.
        return std::ranges::count(corner, point) == 0 && Turn(corner[0], corner[1], point) >= 0 &&
               Turn(corner[1], corner[2], point) >= 0 && Turn(corner[2], corner[0], point) >= 0;
    };
    const float turn = Turn(corner[0], corner[1], corner[2]);
    // A straight corner goes at once, as its triangle has no area.
    return turn == 0 || (turn > 0 && std::ranges::none_of(outline, isInside));
}

} // namespace

PolygonNode& PolygonNode::AddPolygon(std::vector<Vec2> outline, Color color)
{
    // IsEar takes a left turn for a convex corner, so the outline must run counter-clockwise.
    if (IsClockwise(outline)) {
        std::ranges::reverse(outline);
    }
    while (outline.size() >= 3) {
        // An outline that crosses itself may have no ear; then its last corner goes.
        std::size_t ear = 0;
        while (ear + 1 < outline.size() && !IsEar(outline, ear)) {
            ++ear;
        }
        for (const Vec2 point : CornerAt(outline, ear)) {
            m_vecTriangles.push_back({.position = point, .color = color});
        }
        // Each round removes one point, so the loop ends; 5 points give 3 triangles.
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return *this;
}

PolygonNode& PolygonNode::AddRect(Rect box, Color color)
{
    const auto corners = box.Corners();
    return AddPolygon({corners.begin(), corners.end()}, color);
}

PolygonNode& PolygonNode::AddCircle(Vec2 center, float radius, Color color)
{
    constexpr int kSides = 48;
    std::vector<Vec2> outline;
    for (int side = 0; side < kSides; ++side) {
        const float angle = 2 * kPi * side / kSides;
        outline.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    return AddPolygon(std::move(outline), color);
}

void PolygonNode::Draw(Painter& painter)
{
    painter.DrawTriangles({}, m_vecTriangles, {GetColor()});
}

} // namespace engine
