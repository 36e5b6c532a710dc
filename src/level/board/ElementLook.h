#pragma once

#include "level/LevelOwner.h"

// How whatever stands in an element's place is drawn.

inline constexpr const char* kTimeBombAnimation = "GameLayer/actions/TimeBombAnimation.ExportJson";
inline constexpr const char* kDropFlowerAnimation = "GameLayer/actions/DropFlower.ExportJson";

/// The action that brings an element into its cell.
inline constexpr int kActionFall = 101;
// Tags of the fidgets, the actions that move a resting element away from its place and back; the idle hint's swing,
// tagged `kActionHint`, is one too.
inline constexpr int kActionBounce = 102;
inline constexpr int kActionRefusedSwap = 103;
/// The push of a blast nearby.
inline constexpr int kActionJolt = 105;
/// A move other than a fall that carries an element into a cell: a swap's slide, a conveyor's ride, a climb.
inline constexpr int kActionCarry = 106;

/// Ends the fidgets, every one of them that runs. Moves add up, so what was left of them would carry the element's
/// next move off its mark.
void StopFidgeting(engine::Node& element);
/// The last step of every move that carries an element to a place: it ends the fidgets that began on the way, whose
/// return would come on top of the arrival, and puts the element exactly there. The move itself begins with
/// `StopFidgeting`.
engine::Action SettleAt(engine::Vec2 place);
/// As `SettleAt`, at the place where `record` has its element rest on arrival: the record that the move carries the
/// element into may have changed on the way, and a conveyor carries the record along.
engine::Action SettleHome(const BlankDes& record);
/// Whether a fall or another move carries the element, and will put it in its place when it arrives.
bool IsCarried(const engine::Node& element);
/// Puts the cell's resting element, if no move carries it, where the cell's record has it rest: whatever changes the
/// record may change that place.
void KeepInPlace(engine::Node& element, const BlankDes& cell);
/// Ends whatever moves the resting element, and puts it where its cell's record has it rest, at the board's scale.
void PutHome(engine::Node& element, const BlankDes& cell);
/// Brings a resting element that stands off its place back to it, as a fidget, so that a fall ends it.
void SlideHome(engine::Node& element, const BlankDes& cell);

/// The colour counts only for a plain element, the direction only for a line.
engine::Picture ElementPicture(int kind, int color, int direction = LineDirection::Column);
/// The frame that the cell's record gives its element; empty where a block or an obstacle decides the picture.
std::string ElementFrameOf(const BlankDes& cell);
int RandomLineDirection();

/// A plain element that can match: no special, no slot block, a real colour.
bool HoldsPlainElement(const BlankDes& cell);
/// Where the cell's sprite rests: plain elements of some colours sit a little low.
engine::Vec2 RestPosition(const BlankDes& cell);
engine::Vec2 RestOffset(const BlankDes& cell);

/// Gives the sprite the picture of the cell's element, and a special its sparkle, and keeps it in its place.
void DressElement(engine::Sprite& sprite, const BlankDes& cell);
/// As `DressElement`, but also for the blocks that can enter the board or change during play.
void DressCell(engine::Sprite& sprite, const BlankDes& cell);
void AddSpecialSparkle(engine::Node& sprite);

void AddBombCounter(engine::Node& bomb, int color, int count);
void AddBombFuse(engine::Node& bomb);
/// Updates the label that `AddBombCounter` made.
void ShowBombCount(engine::Node& bomb, int count);
void AddKeyFlower(engine::Node& key);

bool HasSlime(const engine::Node& element);
/// The layer of slime on the element: `BlockType::DoubleSlime`, `BlockType::Slime` or `BlockType::None`.
int SlimeOn(const engine::Node& element);
/// `type` is `BlockType::Slime` or `BlockType::DoubleSlime`.
void AddSlime(engine::Node& element, int type, int z);
/// Removes the element's children, all but its slime.
void RemoveAllButSlime(engine::Node& element);
