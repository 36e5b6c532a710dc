/*
 * Offers loading, unloading and purging as free functions over the current Director's
 * ResourceCache. Loading an atlas also records in frameAtlases which atlas holds each frame name.
 * Unloading or purging leaves that record alone, so HasFrame stays true and Picture::Frame can
 * read the atlas again.
 */
#include "engine/resources/Caches.h"

#include "engine/animation/AnimationData.h"
#include "engine/app/Director.h"
#include "engine/resources/ResourceCache.h"

namespace engine {

bool LoadAtlas(std::string_view plistPath)
{
    const std::shared_ptr<const Atlas> atlas = GetAtlas(plistPath);
    if (!atlas) {
        return false;
    }
    ResourceCache& cache = ResourceCache::Current();
    for (const auto& [name, picture] : *atlas) {
        // Assignment overwrites, so loading a cached atlas again also takes shared names back.
        cache.frameAtlases[name] = plistPath;
    }
    return true;
}

void UnloadAtlas(std::string_view plistPath)
{
    ResourceCache::Current().atlases.Drop(plistPath);
}

bool HasFrame(std::string_view name)
{
    return ResourceCache::Current().frameAtlases.contains(name);
}

bool LoadAnimation(std::string_view path)
{
    return AnimationData::Get(path) != nullptr;
}

void UnloadAnimation(std::string_view path)
{
    ResourceCache::Current().animations.Drop(path);
}

void PurgeAnimations()
{
    ResourceCache::Current().animations.DropAll();
}

void PurgeAtlases()
{
    ResourceCache::Current().atlases.DropAll();
}

void PurgeUnusedTextures()
{
    ResourceCache::Current().textures.DropUnused();
}

void PurgeAllCaches()
{
    ResourceCache& cache = ResourceCache::Current();
    // Textures go last: atlas frames own theirs, and DropUnused spares whatever has a second
    // owner.
    cache.animations.DropAll();
    cache.atlases.DropAll();
    cache.fonts.DropAll();
    cache.particles.DropAll();
    cache.textures.DropUnused();
}

void SetFallbackFont(std::string path)
{
    ResourceCache& cache = ResourceCache::Current();
    cache.fallbackFont = std::move(path);
    // A font cached under the old path would otherwise still be served.
    cache.fonts.DropAll();
}

} // namespace engine
