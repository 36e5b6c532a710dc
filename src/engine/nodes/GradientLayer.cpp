/*
 * Shades a rectangle by blending a colour for each corner and drawing the four as one strip.
 */
#include "engine/nodes/GradientLayer.h"

#include "engine/render/Painter.h"

namespace engine {

// A zero direction is replaced, since Draw divides by its span.
GradientLayer::GradientLayer(Color start, Color end, Vec2 direction)
    : m_start(start), m_end(end), m_direction(direction == Vec2() ? Vec2(0, -1) : direction)
{
}

void GradientLayer::SetColors(Color start, Color end)
{
    m_start = start;
    m_end = end;
}

void GradientLayer::Draw(Painter& painter)
{
    const float span = std::abs(m_direction.x) + std::abs(m_direction.y);
    const auto corner = [&](float x, float y) {
        // Dividing by span keeps this within 0 and 1: for (0, -1) the top gives 0 and the bottom
        // 1.
        const float along = ((x - 0.5f) * m_direction.x + (y - 0.5f) * m_direction.y) / span + 0.5f;
        return Vertex{.position = {x * Width(), y * Height()}, .color = Lerp(m_start, m_end, along)};
    };
    painter.DrawStrip({}, std::array{corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)}, {GetColor()});
}

} // namespace engine
