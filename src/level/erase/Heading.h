#pragma once

#include "engine/geometry/Vec2.h"

/// The heading from one point to another, in degrees: 0 is to the right, and it grows clockwise.
float CalculateAngel(engine::Vec2 from, engine::Vec2 to, float defaultAngle = 0);
