#pragma once

#include <string>
#include <string_view>

// Everything loads on demand and is cached. Emptying a cache never harms a live node: what is dropped loads again.
namespace engine {

/// Makes an atlas's frames known to Picture::Frame. Where two atlases share a name, the one loaded later holds.
bool LoadAtlas(std::string_view plistPath);
void UnloadAtlas(std::string_view plistPath);
bool HasFrame(std::string_view name);

/// Reads an animation export ahead of its first use; false (and logged) if it is missing or broken.
bool LoadAnimation(std::string_view path);
void UnloadAnimation(std::string_view path);

void PurgeAnimations();
void PurgeAtlases();
void PurgeUnusedTextures();
void PurgeAllCaches();

/// The face for characters that a TrueType font lacks, and for fonts given by a family name such as "Arial".
/// Until it is set, a system face with Chinese characters serves.
void SetFallbackFont(std::string path);

} // namespace engine
