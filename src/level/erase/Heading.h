#pragma once

#include "engine/geometry/Vec2.h"

/// Added to a heading, it turns art that points upwards that way.
inline constexpr float kUprightArtTurn = 90;

/// The heading from one point to another, in degrees: 0 is to the right, and it grows clockwise.
float CalculateAngel(engine::Vec2 from, engine::Vec2 to, float defaultAngle = 0);

/// The line a x + b y + c = 0.
struct PlaneLine {
    float a;
    float b;
    float c;
};

/// Whether the point lies left of the line that runs from `from` to `to`.
bool CheckPointOnLineLeft(engine::Vec2 from, engine::Vec2 to, engine::Vec2 point);
/// The lines must not be parallel.
engine::Vec2 CaculateTwoLineXPoint(PlaneLine first, PlaneLine second);
/// The point that lies `distance` to the left of the middle of the way from `from` to `to`.
engine::Vec2 CaculatePointDistanceLine(engine::Vec2 from, engine::Vec2 to, int distance);
