#pragma once

#include "engine/geometry/Rect.h"
#include "engine/render/Image.h"
#include "engine/scene/Handle.h"

#include <functional>

namespace engine {

class GpuTexture;

/// Pixels whose size is known at once, but which are decoded or painted only when they are first drawn.
class Texture {
public:
    /// Where a TextureStore has put the pixels; the store may drop them at any frame's start.
    struct Slot {
        GpuTexture* gpu = nullptr;
        std::weak_ptr<void> life;
        Rect uv;
    };

    Texture(std::string name, Size size, std::function<Image()> decode)
        : m_strName(std::move(name)), m_size(size), m_decode(std::move(decode))
    {
    }

    /// One that is painted from a node.
    Texture(Size size, Ref<Node> content) : m_size(size), m_pContent(std::move(content)) {}

    /// One decoded from the file `path`: every texture of that name has the same pixels.
    static std::shared_ptr<Texture> OfFile(std::string path, Size size, std::function<Image()> decode)
    {
        auto texture = std::make_shared<Texture>(std::move(path), size, std::move(decode));
        texture->m_bFromFile = true;
        return texture;
    }

    const std::string& Name() const { return m_strName; }
    Size GetSize() const { return m_size; }

private:
    friend class TextureStore;

    std::string m_strName;
    Size m_size;
    std::function<Image()> m_decode;
    Ref<Node> m_pContent;
    bool m_bFromFile = false;
    Slot m_packed;
    Slot m_alone;
    std::shared_ptr<void> m_pLife = std::make_shared<bool>();
};

} // namespace engine
