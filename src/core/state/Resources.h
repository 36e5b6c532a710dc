#pragma once

#include <string>
#include <vector>

/// Remembers which animations and atlases the screens loaded, so that a scene change can drop them.
class Resources {
public:
    static constexpr int kClearEverything = 0;
    static constexpr int kClearAnimationsOnly = 1;

    void LoadArmatureExport(const std::string& path);
    void LoadSpriteFrameFromFile(const std::string& path);
    void ClearAllCache(int mode);
    /// Takes a copy: callers pass `m_szBgMusic` itself to start the same track again.
    void SetBgMusic(std::string path) { m_szBgMusic = std::move(path); }

    std::vector<std::string> m_vecLoadedArmature;
    std::vector<std::string> m_vecLoadedSpriteFrame;
    std::string m_szBgMusic; ///< The track last asked for, even while the music is off.
};
