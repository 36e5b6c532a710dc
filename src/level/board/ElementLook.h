#pragma once

#include "level/LevelOwner.h"

// How whatever stands in an element's place is drawn.

inline constexpr const char* kTimeBombAnimation = "GameLayer/actions/TimeBombAnimation.ExportJson";
inline constexpr const char* kDropFlowerAnimation = "GameLayer/actions/DropFlower.ExportJson";

/// The colour counts only for a plain element, the direction only for a line.
engine::Picture ElementPicture(int kind, int color, int direction = LineDirection::Column);
engine::Picture ColorStonePicture(int color);

/// A plain element that can match: no special, no slot block, a real colour.
bool HoldsPlainElement(const BlankDes& cell);
/// Where the cell's sprite rests: plain elements of some colours sit a little low.
engine::Vec2 RestPosition(const BlankDes& cell);
engine::Vec2 RestOffset(const BlankDes& cell);

/// Gives the sprite the picture of the cell's element, and a special its sparkle.
void DressElement(engine::Sprite& sprite, const BlankDes& cell);
void AddSpecialSparkle(engine::Node& sprite);

void AddBombCounter(engine::Node& bomb, int color, int count);
void AddBombFuse(engine::Node& bomb);
/// Updates the label that `AddBombCounter` made.
void ShowBombCount(engine::Node& bomb, int count);
void AddKeyFlower(engine::Node& key);

bool HasSlime(const engine::Node& element);
/// `type` is `BlockType::Slime` or `BlockType::DoubleSlime`.
void AddSlime(engine::Node& element, int type, int z);
