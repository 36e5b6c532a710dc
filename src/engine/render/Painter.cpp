/*
 * Turns pictures, filled boxes and triangles into coloured, textured corners for the draw list.
 * Each shape is carried to homogeneous screen coordinates and dropped if it is invisible or off
 * the screen. Select then sets the list's material and answers the texture area, so it has to run
 * before the shape is added.
 */
#include "engine/render/Painter.h"

#include "engine/render/DrawList.h"
#include "engine/render/TextureStore.h"

namespace engine {
namespace {

// Scales red, green and blue by alpha, so half-transparent white, alpha 128, becomes about 128 in
// each channel.
Color ForGpu(Color color, Blend blend)
{
    if (color.a != 255) {
        color = color * Color(color.a, color.a, color.a);
    }
    if (blend == Blend::Additive) {
        // Cleared only after the scaling, which needs the real alpha. In premultiplied blending,
        // zero alpha leaves the background whole and the colour is added to it.
        color.a = 0;
    }
    return color;
}

/// A stencil counts however transparent it is.
bool IsInvisible(const Brush& brush, const DrawList& list)
{
    return brush.color.a == 0 && list.CurrentClip().mode == ClipState::Mode::Draw;
}

} // namespace

void Painter::DrawPicture(const Picture& picture, const Rect& box, const Brush& brush)
{
    // DrawQuad would take an empty picture for a plain fill and paint a solid box.
    if (!picture.IsEmpty()) {
        DrawQuad(picture, box, brush, m_toScreen);
    }
}

void Painter::DrawPicture(const Picture& picture, const Rect& box, const Brush& brush, const Transform& local)
{
    if (!picture.IsEmpty()) {
        DrawQuad(picture, box, brush, m_toScreen * local);
    }
}

void Painter::FillRect(const Rect& box, const Brush& brush)
{
    DrawQuad({}, box, brush, m_toScreen);
}

void Painter::DrawQuad(const Picture& picture, const Rect& box, const Brush& brush, const Transform& toScreen)
{
    const Vec3 origin = toScreen.Apply(box.Origin());
    // Edges are directions, so they take the axes without the translation that Apply gives the
    // origin.
    const Vec3 across = toScreen.xAxis * box.width;
    const Vec3 up = toScreen.yAxis * box.height;
    const std::array<Vec3, 4> corners{origin, origin + across, origin + across + up, origin + up};
    if (IsInvisible(brush, m_list)) {
        return;
    }
    // Asked before Select, so a shape off the screen neither places its texture nor changes the
    // material.
    const std::optional<Rect> onScreen = m_list.ShownBox(corners);
    if (!onScreen) {
        return;
    }
    if (const std::optional<Rect> uv = Select(picture, brush)) {
        const Color color = ForGpu(brush.color, brush.blend);
        // The box's origin is its lower corner while picture rows run downwards, so it gets the
        // far end of v.
        m_list.Add({{{corners[0], {uv->x, uv->Top()}, color},
                     {corners[1], {uv->Right(), uv->Top()}, color},
                     {corners[2], {uv->Right(), uv->y}, color},
                     {corners[3], {uv->x, uv->y}, color}}},
                   *onScreen);
    }
}

void Painter::DrawTriangles(const Picture& picture, std::span<const Vertex> vertices, const Brush& brush)
{
    if (IsInvisible(brush, m_list)) {
        return;
    }
    // One or two vertices left over are ignored: seven make two triangles.
    for (std::size_t first = 0; first + 3 <= vertices.size(); first += 3) {
        const std::span<const Vertex> triangle = vertices.subspan(first, 3);
        std::array<Vec3, 3> corners;
        std::ranges::transform(triangle, corners.begin(),
                               [this](const Vertex& v) { return m_toScreen.Apply(v.position); });
        const std::optional<Rect> box = m_list.ShownBox(corners);
        if (!box) {
            continue;
        }
        // Select decides about blending by the brush's alpha, which must therefore speak for the vertices.
        Brush faintest = brush;
        faintest.color.a = std::min({brush.color.a, triangle[0].color.a, triangle[1].color.a, triangle[2].color.a});
        const std::optional<Rect> uv = Select(picture, faintest);
        if (!uv) {
            return;
        }
        const auto corner = [&](int i) {
            const Vertex& vertex = triangle[i];
            return GpuVertex{corners[i],
                             {uv->x + vertex.uv.x * uv->width, uv->y + vertex.uv.y * uv->height},
                             ForGpu(vertex.color * brush.color, brush.blend)};
        };
        // The list takes four corners, so the last is repeated and the second half of the quad has
        // no area.
        m_list.Add({corner(0), corner(1), corner(2), corner(2)}, *box);
    }
}

void Painter::DrawStrip(const Picture& picture, std::span<const Vertex> vertices, const Brush& brush)
{
    // Five vertices give three triangles, starting at 0, 1 and 2.
    for (std::size_t first = 0; first + 3 <= vertices.size(); ++first) {
        DrawTriangles(picture, vertices.subspan(first, 3), brush);
    }
}

std::optional<Rect> Painter::Select(const Picture& picture, const Brush& brush)
{
    if (picture.IsEmpty()) {
        const Texture::Slot& white = m_textures.White(m_list.CurrentMaterial().texture);
        m_list.SetMaterial({.texture = white.gpu, .shader = brush.shader});
        return white.uv;
    }

    Texture& texture = *picture.GetTexture();
    const Texture::Slot* slot = m_textures.Place(texture, brush.shader || brush.repeats);
    if (!slot) {
        return std::nullopt;
    }
    // A shader may put out transparency of its own, so its presence alone rules out opaque.
    const bool opaque = slot->gpu->IsOpaque() && brush.color.a == 255 && brush.blend == Blend::Normal && !brush.shader;
    m_list.SetMaterial({slot->gpu, brush.shader, brush.repeats, opaque});

    const Rect& region = picture.Region();
    // Texture area per picture pixel: a 512-pixel-wide file in a slot 0.25 wide puts region x 128
    // at 0.0625 past the slot's left edge.
    const Vec2 perPixel(slot->uv.width / texture.GetSize().width, slot->uv.height / texture.GetSize().height);
    return Rect(slot->uv.x + region.x * perPixel.x, slot->uv.y + region.y * perPixel.y, region.width * perPixel.x,
                region.height * perPixel.y);
}

} // namespace engine
