#pragma once

#include "engine/render/GpuTexture.h"
#include "engine/render/ShelfPacker.h"
#include "engine/render/Texture.h"

#include <map>
#include <string>
#include <utility>

namespace engine {

/// Uploads textures when they are first drawn. Small ones share large pages, so that sprites from different files
/// go into one draw call.
class TextureStore {
public:
    /// A texture that has its room but has yet to be painted.
    struct Painting {
        GpuTexture* target;
        Ref<Node> content;
    };

    /// `alone` asks for a GL texture of its own, as wrapping round and custom shaders need. Null if it is broken.
    const Texture::Slot* Place(Texture& texture, bool alone);
    /// A white spot for plain colours, in `preferred` if that is a page.
    const Texture::Slot& White(const GpuTexture* preferred);
    std::vector<Painting> TakePaintings() { return std::exchange(m_vecPaintings, {}); }

    /// Frees what nobody uses any more. Only between frames.
    void Collect(bool sceneChanged);

private:
    struct Page {
        std::shared_ptr<GpuTexture> gpu;
        ShelfPacker packer;
        Texture::Slot white;
    };

    struct Single {
        std::shared_ptr<GpuTexture> gpu;
        std::weak_ptr<void> user;
        std::string name; ///< Of the file, if it is one.
    };

    Page& AddPage();
    Texture::Slot Pack(const Image& image);
    Texture::Slot AddSingle(const Texture& user, Size size);
    std::optional<Texture::Slot> FindKept(const Texture& texture, bool packs);
    void KeepDroppedSingles();
    static std::optional<Texture::Slot> PackInto(Page& page, const Image& bordered);

    std::vector<Page> m_vecPages;
    std::vector<Single> m_vecSingles;
    std::vector<Painting> m_vecPaintings;
    // A picture that its cache has dropped is often drawn again soon, by the next level or the next effect of its
    // kind. What the GPU still holds of it then spares a second decoding.
    /// What the pages hold, by file.
    std::map<std::string, Texture::Slot, std::less<>> m_mapPackedByName;
    /// Files' singles that nobody draws any more, the last dropped last.
    std::vector<Single> m_vecDroppedSingles;
    std::size_t m_nPageLimit = 4;
};

} // namespace engine
