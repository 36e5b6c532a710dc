#pragma once

#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"

#include <string>

namespace ui {

/// The wobble of a button: 0.52 s, ending at scale 1.
engine::Action Jelly();

/// Wobbles a node, and then calls `then`.
void DoSoftAnimation(engine::Node& node, engine::Callback<> then = {});

/// Wobbles a node once its panel has arrived.
void DoSoftAnimationAfter(engine::Node& node, float seconds);

/// There and back for ever, `seconds` each way.
engine::Action Bob(engine::Vec2 offset, float seconds = 0.5f);

/// Fades out and in for ever, a second each way.
engine::Action Glimmer();

/// Swells to `peak` and settles at scale 1.
engine::Action Pulse(float peak, float upSeconds, float downSeconds);

/// The elastic 0.8 s in which a board drops in or leaves.
engine::Action Swing(engine::Vec2 to);

/// Registers the export with the game state and plays one of its movements, looping if the export says so.
engine::Armature& AddArmature(engine::Node& parent, const std::string& exportPath, int movement, engine::Vec2 at,
                              int z = 0, int tag = engine::kNoTag);

/// Registers the export and has every picture of all its movements decoded before the next frame is drawn.
void PrepareAnimation(const std::string& exportPath);

/// Plays a movement once; then the armature removes itself and calls `then`.
engine::Armature& PlayOnce(engine::Node& parent, const std::string& exportPath, int movement, engine::Vec2 at,
                           int z = 0, engine::Callback<> then = {});

/// The flash with which a gift appears; it goes after a second.
engine::Armature& AddGiftBurst(engine::Node& parent, engine::Vec2 at);

} // namespace ui
