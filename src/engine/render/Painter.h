#pragma once

#include "engine/geometry/Projection.h"
#include "engine/render/Vertex.h"
#include "engine/resources/Picture.h"

#include <span>

namespace engine {

class DrawList;
class Shader;
class TextureStore;

/// How a shape is filled.
struct Brush {
    Color color{};
    Blend blend = Blend::Normal;
    const Shader* shader = nullptr;
    bool repeats = false; ///< Texture coordinates beyond 0 to 1 wrap round; for a whole file, not a frame.
};

/// What a node draws itself with, in its own coordinates. Shapes that are off the screen cost next to nothing.
class Painter {
public:
    Painter(DrawList& list, TextureStore& textures) : m_list(list), m_textures(textures) {}

    /// A negative width or height mirrors the picture.
    void DrawPicture(const Picture& picture, const Rect& box, const Brush& brush = {});
    /// The same, through a further transform.
    void DrawPicture(const Picture& picture, const Rect& box, const Brush& brush, const Transform& local);
    void FillRect(const Rect& box, const Brush& brush);
    /// Three vertices a triangle. With an empty picture they are filled with their colours alone.
    void DrawTriangles(const Picture& picture, std::span<const Vertex> vertices, const Brush& brush = {});
    /// Each vertex makes a triangle with the two before it.
    void DrawStrip(const Picture& picture, std::span<const Vertex> vertices, const Brush& brush = {});

    /// For the renderer: the map from the next node's coordinates to homogeneous screen coordinates.
    void SetTransform(const Transform& toScreen) { m_toScreen = toScreen; }

private:
    void DrawQuad(const Picture& picture, const Rect& box, const Brush& brush, const Transform& toScreen);
    /// Readies the draw list for the picture, and answers where that lies in its texture.
    std::optional<Rect> Select(const Picture& picture, const Brush& brush);

    DrawList& m_list;
    TextureStore& m_textures;
    Transform m_toScreen;
};

} // namespace engine
