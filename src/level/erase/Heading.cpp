/*
 * Plane geometry for headings, sides of a line, crossings and offset points, without any state.
 */
#include "level/erase/Heading.h"

using namespace engine;

namespace {

/// The way turned a quarter to the left.
Vec2 LeftOf(Vec2 way)
{
    return {-way.y, way.x};
}

} // namespace

float CalculateAngel(Vec2 from, Vec2 to, float defaultAngle)
{
    if (from == to)
        return defaultAngle;
    // The remainder turns 360 into 0; straight up, 90 degrees counter-clockwise, becomes 270.
    return std::fmod(360 - Degrees((to - from).Angle()), 360.0f);
}

bool CheckPointOnLineLeft(Vec2 from, Vec2 to, Vec2 point)
{
    const Vec2 left = LeftOf(to - from);
    const Vec2 offset = point - to;
    // A positive dot product with the left normal means left; a point on the line gives 0 and so
    // false.
    return offset.x * left.x + offset.y * left.y > 0;
}

Vec2 CaculateTwoLineXPoint(PlaneLine first, PlaneLine second)
{
    // Cramer's rule: x - 2 = 0 and y - 3 = 0 give a determinant of 1 and the point (2, 3).
    const float determinant = first.a * second.b - first.b * second.a;
    return Vec2(first.b * second.c - first.c * second.b, first.c * second.a - first.a * second.c) / determinant;
}

Vec2 CaculatePointDistanceLine(Vec2 from, Vec2 to, int distance)
{
    return Lerp(from, to, 0.5f) + LeftOf(to - from).Normalized() * static_cast<float>(distance);
}
