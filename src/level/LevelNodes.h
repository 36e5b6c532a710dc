#pragma once

#include "engine/Engine.h"
#include "ui/Sounds.h"

#include <functional>
#include <string>
#include <string_view>

// Small things that every owner of a level does with nodes.

/// An invisible dot, for a node that only has to be somewhere.
inline constexpr const char* kPlaceholderPicture = "dian.png";

using ui::PlaySound;

/// Plays a movement and removes the armature when it ends or first loops.
engine::Armature& PlayEffectOnce(engine::Node& parent, std::string_view exportPath, int movement);

/// Adds a picture in the middle of `parent`.
engine::Sprite& AddCentred(engine::Node& parent, engine::Picture picture, int z);

/// Whether the node is one of the layer's own children; false for null.
inline bool NodeInLayer(const engine::Node& layer, const engine::Node* node)
{
    return node && node->Parent() == &layer;
}

/// Loads an atlas and gives its frames "<prefix>_1.png" to "<prefix>_<count>.png".
std::vector<engine::Picture> NumberedFrames(const std::string& atlas, std::string_view prefix, int count);

// Steps of action sequences.

engine::Action SetZ(int z);
engine::Action Sound(std::string path);
/// Back to the height of the elements on the board.
engine::Action DropZorderCallBack();
/// Down behind everything else on the board.
engine::Action DropZorderDisPearCallBack();
/// Lifts a piece above the board for its flight to the top bar.
engine::Action DropZorderCallBack1();
/// Lifts a piece that has just been found, with its fanfare.
engine::Action DropZorderCallBack2();
/// The sound of a found piece setting off.
engine::Action SpecialSondCallBack2();
/// Runs `step` on the node once `waits` no longer holds for it, looking again every few hundredths of a second. The
/// waiting carries `tag`, as the action that holds this one should.
engine::Action Await(std::function<bool(const engine::Node&)> waits, std::function<void(engine::Node&)> step,
                     int tag = engine::kNoTag);
