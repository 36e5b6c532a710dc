#pragma once

#include "engine/render/Vertex.h"
#include "engine/resources/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

class Shader;

/// A picture, anchored at its centre: `Sprite("a.png")`, `Sprite(Picture::Frame("b.png"))`.
/// Sprites are batched as they come, so a plain Node serves to group them.
class Sprite : public Chainable<Sprite, Node> {
public:
    explicit Sprite(Picture picture = {});

    const Picture& GetPicture() const { return m_picture; }
    /// The content size follows.
    Sprite& SetPicture(Picture picture);

    /// Mirrors the picture but not the children.
    Sprite& SetFlippedX(bool flipped = true);
    Sprite& SetFlippedY(bool flipped = true);
    bool IsFlippedX() const { return m_bFlippedX; }
    bool IsFlippedY() const { return m_bFlippedY; }
    Sprite& SetBlend(Blend blend);
    Sprite& SetShader(std::shared_ptr<Shader> shader);
    Shader* GetShader() const { return m_pShader.get(); }
    /// Draws these triangles of the picture, three vertices each, in place of the whole; none restores that.
    Sprite& SetTriangles(std::vector<Vertex> vertices);
    /// Fills an area with the picture repeated, starting `offset` pixels into it.
    Sprite& Tile(Size area, Vec2 offset = {});

    std::string Describe() const override { return m_picture.Name(); }

protected:
    void Draw(Painter& painter) override;

private:
    Picture m_picture;
    Blend m_blend = Blend::Normal;
    bool m_bFlippedX = false;
    bool m_bFlippedY = false;
    bool m_bTiled = false;
    std::shared_ptr<Shader> m_pShader;
    std::vector<Vertex> m_vecTriangles;
};

} // namespace engine
