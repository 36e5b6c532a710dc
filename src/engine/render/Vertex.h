#pragma once

#include "engine/geometry/Color.h"
#include "engine/geometry/Vec2.h"

namespace engine {

enum class Blend { Normal, Additive };

/// A corner of a triangle, in the node's coordinates.
struct Vertex {
    Vec2 position{};
    Vec2 uv{}; ///< (0, 0) is the picture's top left, (1, 1) its bottom right.
    Color color{};
};

} // namespace engine
