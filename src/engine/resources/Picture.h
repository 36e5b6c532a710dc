#pragma once

#include "engine/geometry/Rect.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Texture;

/// A rectangle of a texture: a file, an atlas frame or a part of either. Cheap to copy.
/// A path converts to it. One that cannot be loaded is logged once and gives an empty picture, as "" silently does.
class Picture {
public:
    Picture() = default;
    Picture(std::string_view path);
    Picture(const char* path) : Picture(std::string_view(path)) {}
    Picture(const std::string& path) : Picture(std::string_view(path)) {}
    explicit Picture(std::shared_ptr<Texture> texture);

    /// A frame of an atlas that LoadAtlas has loaded.
    static Picture Frame(std::string_view name);
    /// From the bytes of a PNG or JPEG file, a download for one. Empty, with no error logged, if they are no picture or
    /// one far larger than an avatar.
    static Picture FromBytes(std::string bytes);
    /// Whether the file is there and is a picture. Logs nothing.
    static bool Exists(std::string_view path);

    /// `region` is in pixels from this picture's top-left corner.
    Picture Part(Rect region) const;
    /// The same picture under another Name.
    Picture Named(std::string name) const;

    bool IsEmpty() const { return !m_pTexture; }
    Size GetSize() const { return m_region.Extent(); }
    /// The path or the frame's name.
    const std::string& Name() const;
    Texture* GetTexture() const { return m_pTexture.get(); }
    std::weak_ptr<Texture> WeakTexture() const { return m_pTexture; }
    /// In pixels from the texture's top-left corner.
    const Rect& Region() const { return m_region; }

private:
    std::shared_ptr<Texture> m_pTexture;
    Rect m_region;
    std::shared_ptr<const std::string> m_pFrameName;
};

} // namespace engine
