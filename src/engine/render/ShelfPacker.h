#pragma once

#include "engine/geometry/Size.h"

#include <optional>
#include <vector>

namespace engine {

/// Finds room for rectangles in a square, in rows of similar height.
class ShelfPacker {
public:
    explicit ShelfPacker(float side) : m_fSide(side) {}

    /// The top-left corner of the room taken; none when the square is full.
    std::optional<Vec2> Take(Size size);

private:
    struct Shelf {
        float top;
        float height;
        float used;
    };

    float m_fSide;
    float m_fUsed = 0;
    std::vector<Shelf> m_vecShelves;
};

} // namespace engine
