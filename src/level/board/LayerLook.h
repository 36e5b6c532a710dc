#pragma once

#include "level/LevelOwner.h"

// How the layers of a cell are drawn, and how they break.

/// Layer pictures are drawn this much larger than elements, so that they fill the cell.
inline constexpr float kLayerOversize = 1.12f;

/// Adds the picture that a layer starts with, or nothing for a type without one. The level file keeps a bean's count in
/// the cell's colour, so this also moves that count to its place and gives blocks that never match their colour.
engine::Sprite* AddFirstLayerSprite(engine::Node& layer, BlankDes& cell, int type, int z);

/// Adds the configured picture of a layer that appears during play, tagged with the cell's index.
engine::Sprite& AddLayerSprite(engine::Node& layer, const BlankDes& cell, int type);

/// Plays the sound and the effects that the configuration gives for a breaking layer, beside its sprite.
void PlayBreakEffect(int type, const engine::Node& sprite);

/// Plays a movement once, right above the sprite and at its size.
void PlayOver(const engine::Node& sprite, std::string_view exportPath, int movement);
