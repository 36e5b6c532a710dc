#pragma once

#include "engine/animation/Armature.h"

/// The looping animation that draws the eye to a home icon. For three icons it is the icon's only picture.
namespace highlight {

/// The armature changes its tag with its state.
inline constexpr int kTagActive = 100101;
inline constexpr int kTagResting = 100102;

/// The movements of the export.
enum Movement : int {
    Honours = 1,
    LightSkyEmpty = 2,
    LightSkyPlayable = 3,
    SkyArenaEmpty = 4,
    SkyArenaPlayable = 5,
    Turntable = 7,
    OfferHalfOver = 10,
    OfferEnding = 11,
    VideoResting = 12,
    VideoReady = 13,
    ExpressWaiting = 14,
    ExpressClaimable = 15,
    EnvelopeWaiting = 22,
    EnvelopeReady = 23,
};

engine::Armature& Add(engine::Node& icon, Movement movement, int tag = kTagActive);
bool IsActive(const engine::Node& icon);

/// For an icon that always has the animation: switches it, if its state has changed.
void Switch(engine::Node& icon, bool active, Movement whenActive, Movement whenResting);
/// For an icon that has it only while something waits: adds or removes it.
void Show(engine::Node& icon, bool shown, Movement movement);

} // namespace highlight
