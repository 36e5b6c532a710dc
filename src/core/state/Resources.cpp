/*
 * Loads animations and atlases through the engine and lists their paths, so that ClearAllCache can
 * unload them later.
 */
#include "core/state/Resources.h"

#include "engine/resources/Caches.h"

namespace {

/// The board's own atlases, which every level needs again.
bool IsPermanentAtlas(const std::string& path)
{
    return path == "New_GameElement.plist" || path == "GenerateItems.plist";
}

} // namespace

void Resources::LoadArmatureExport(const std::string& path)
{
    engine::LoadAnimation(path);
    m_vecLoadedArmature.push_back(path);
}

void Resources::LoadSpriteFrameFromFile(const std::string& path)
{
    engine::LoadAtlas(path);
    // An atlas left off the list is never unloaded by ClearAllCache.
    if (!IsPermanentAtlas(path))
        m_vecLoadedSpriteFrame.push_back(path);
}

void Resources::ClearAllCache(int mode)
{
    for (const std::string& path : m_vecLoadedArmature)
        engine::UnloadAnimation(path);
    m_vecLoadedArmature.clear();
    // The atlas list stays intact here for a later full clear.
    if (mode == kClearAnimationsOnly)
        return;

    for (const std::string& path : m_vecLoadedSpriteFrame)
        engine::UnloadAtlas(path);
    m_vecLoadedSpriteFrame.clear();
    // Purged last, once the atlases have let go of their textures.
    engine::PurgeUnusedTextures();
}
