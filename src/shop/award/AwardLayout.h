#pragma once

#include "data/records/Items.h"
#include "engine/geometry/Vec2.h"

#include <string>

/// The animation with which a kind of reward panel opens.
struct AwardOpening {
    int firstKind;
    int lastKind;
    const char* exportPath;
    int firstMovement; ///< Of `firstKind`; the others count on.
    const char* sound;
    float lift = 0;      ///< Above the middle of the screen.
    float openAfter = 0; ///< Seconds until the rewards show; 0 waits for the movement to complete.
    /// Whether it is still there while the rewards are collected.
    bool lingers = false;
};

/// What each kind of reward panel shows, and where.
namespace award {

/// Null for the kinds that open without an animation.
const AwardOpening* OpeningOf(int kind);

/// Empty for a reward that this kind of panel does not show.
std::string IconPicture(int kind, const sItemOutInfo& reward);

/// Of icon `index` out of `count`, from the middle of the screen: one or two are centred, more fill rows of three.
engine::Vec2 IconOffset(int index, int count);

} // namespace award
