/*
 * Fills shelves from left to right and opens new ones further down; room once taken is never given
 * back.
 */
#include "engine/render/ShelfPacker.h"

#include <utility>

namespace engine {

std::optional<Vec2> ShelfPacker::Take(Size size)
{
    constexpr float kHeightStep = 16;
    constexpr float kMostSlack = 1.5f;

    Shelf* best = nullptr;
    for (Shelf& shelf : m_vecShelves) {
        const bool fits = shelf.height >= size.height && shelf.used + size.width <= m_fSide;
        if (fits && (!best || shelf.height < best->height)) {
            best = &shelf;
        }
    }
    // A height of 20 asks for a shelf of 32. An existing one of up to 48 will do; a higher one is
    // used only if no new shelf fits.
    const float height = std::ceil(size.height / kHeightStep) * kHeightStep;
    if ((!best || best->height > height * kMostSlack) && m_fUsed + height <= m_fSide && size.width <= m_fSide) {
        best = &m_vecShelves.emplace_back(Shelf{std::exchange(m_fUsed, m_fUsed + height), height, 0});
    }
    if (!best) {
        return std::nullopt;
    }
    return Vec2(std::exchange(best->used, best->used + size.width), best->top);
}

} // namespace engine
