#pragma once

#include "engine/resources/Picture.h"

#include <map>
#include <optional>
#include <set>

namespace engine {

class Font;
struct AnimationData;
struct ParticleData;

/// A resource's bytes. When it cannot be read that is logged once, with `kind` saying what it should have been.
std::optional<std::string> ReadResource(std::string_view kind, std::string_view path);

/// Loaded things of one kind, by name. Their users share in owning them, so dropping one harms nobody.
template <class T>
class Cache {
public:
    /// A load that fails answers null, and is tried again the next time.
    template <class Load>
    std::shared_ptr<T> Get(std::string_view name, Load load)
    {
        if (const auto found = m_mapEntries.find(name); found != m_mapEntries.end()) {
            return found->second;
        }
        std::shared_ptr<T> loaded = load(name);
        if (loaded) {
            m_mapEntries.emplace(name, loaded);
        }
        return loaded;
    }

    bool Contains(std::string_view name) const { return m_mapEntries.contains(name); }
    void Drop(std::string_view name) { m_mapEntries.erase(std::string(name)); }
    void DropAll() { m_mapEntries.clear(); }
    void DropUnused()
    {
        std::erase_if(m_mapEntries, [](const auto& entry) { return entry.second.use_count() == 1; });
    }

private:
    std::map<std::string, std::shared_ptr<T>, std::less<>> m_mapEntries;
};

/// An atlas's frames by name.
using Atlas = std::map<std::string, Picture, std::less<>>;

/// All that a Director has loaded.
struct ResourceCache {
    static ResourceCache& Current();

    Cache<Texture> textures;
    Cache<const Atlas> atlases;
    Cache<Font> fonts;
    Cache<const AnimationData> animations;
    Cache<const ParticleData> particles;
    /// The atlas of each frame. It outlasts the atlases, so that a dropped frame can load again.
    std::map<std::string, std::string, std::less<>> frameAtlases;
    std::string fallbackFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
};

/// Null, and logged, if the file is missing or broken.
std::shared_ptr<const Atlas> GetAtlas(std::string_view plistPath);

/// The path of a file that lies beside another.
std::string PathBeside(std::string_view path, std::string_view name);

} // namespace engine
