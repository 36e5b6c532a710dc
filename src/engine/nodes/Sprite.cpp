/*
 * Draws a picture either whole, over the content size, or as a list of textured triangles. Tiling
 * is the second way, with two triangles whose texture coordinates may run past 1. Setting a
 * picture drops the triangles and the tiling, so those have to be set after it.
 */
#include "engine/nodes/Sprite.h"

#include "engine/render/Painter.h"

namespace engine {

Sprite::Sprite(Picture picture)
{
    SetAnchor(anchors::kCenter);
    SetPicture(std::move(picture));
}

Sprite& Sprite::SetPicture(Picture picture)
{
    m_picture = std::move(picture);
    SetContentSize(m_picture.GetSize());
    return SetTriangles({});
}

Sprite& Sprite::SetFlippedX(bool flipped)
{
    m_bFlippedX = flipped;
    return *this;
}

Sprite& Sprite::SetFlippedY(bool flipped)
{
    m_bFlippedY = flipped;
    return *this;
}

Sprite& Sprite::SetBlend(Blend blend)
{
    m_blend = blend;
    return *this;
}

Sprite& Sprite::SetShader(std::shared_ptr<Shader> shader)
{
    m_pShader = std::move(shader);
    return *this;
}

Sprite& Sprite::SetTriangles(std::vector<Vertex> vertices)
{
    m_vecTriangles = std::move(vertices);
    m_bTiled = false;
    return *this;
}

Sprite& Sprite::Tile(Size area, Vec2 offset)
{
    SetContentSize(area);
    const Size tile = m_picture.GetSize();
    // The tile's sides are divisors below.
    if (tile.IsEmpty()) {
        return *this;
    }
    const auto corner = [&](float x, float y) {
        // Texture rows run down while y runs up, hence the subtraction. With a tile 64 wide, an
        // offset of 32 and an area 160 wide, u goes from 0.5 to 3.
        return Vertex{{x, y}, {(offset.x + x) / tile.width, (offset.y + area.height - y) / tile.height}};
    };
    const auto [right, top] = area;
    SetTriangles(
        {corner(0, 0), corner(right, 0), corner(right, top), corner(0, 0), corner(right, top), corner(0, top)});
    // Set last, as SetTriangles turns tiling off.
    m_bTiled = true;
    return *this;
}

void Sprite::Draw(Painter& painter)
{
    const Brush brush{GetColor(), m_blend, m_pShader.get(), m_bTiled};
    if (m_vecTriangles.empty()) {
        // A flipped box starts at the far side with a negative extent: a width of 100 gives x 100
        // and width -100.
        const Rect box(m_bFlippedX ? Width() : 0, m_bFlippedY ? Height() : 0, m_bFlippedX ? -Width() : Width(),
                       m_bFlippedY ? -Height() : Height());
        painter.DrawPicture(m_picture, box, brush);
    } else if (!m_picture.IsEmpty()) {
        painter.DrawTriangles(m_picture, m_vecTriangles, brush);
    }
}

} // namespace engine
