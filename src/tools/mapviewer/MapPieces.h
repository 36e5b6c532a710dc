#pragma once

#include "data/records/MapAnimations.h"
#include "engine/animation/Armature.h"

/// Builds the picture, animation or particle system that a record describes, and starts it.
engine::Node& AddMapPiece(engine::Node& parent, const MapPieceView& piece, engine::Vec2 at);

/// Calls back each time that the armature's movement reaches its end, looping or not.
void OnMovementEnd(engine::Armature& armature, engine::Callback<engine::Armature&> callback);

/// After `delay` seconds, and from then on, the armature now and then plays one of the piece's random movements and
/// returns to its own.
void StartIdleLoop(engine::Armature& armature, const StageActionInfo& piece, float delay);
