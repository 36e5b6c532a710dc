#pragma once

#include "kit/Animation.h"
#include "kit/Treasure.h"

namespace art {

// Ready-made tracks. Each starts at time 0 about the origin: use `At` and then `Delayed` to put it elsewhere.

/// Copies of `piece` fly outwards and fade.
Track Burst(const Drawing& piece, int count = 8, double radius = 90, double length = 0.5);
/// Copies of `piece` are tossed up and fall.
Track Shatter(const Drawing& piece, int count = 7, double radius = 70, double length = 0.6);
/// Copies of `piece` are drawn in to the centre.
Track Gather(const Drawing& piece, int count = 8, double radius = 90, double length = 0.5);
Track Shockwave(double size, Color color = kWhite, double length = 0.4);
Track Flash(double size, Color color = kSunlight, double length = 0.35);
/// Flash, shockwave and sparks together.
Track Explosion(double size, const Tone& tone = kOrange, double length = 0.6);
Track Smoke(double size, Color color = kWhite, double length = 0.6);
Track Confetti(double radius = 300, double length = 1.6);
/// The pictures in turn.
Track Frames(const std::vector<Drawing>& frames, double secondsEach);

// These go on for the whole movement and loop without a seam.
Track SpinRays(double size, Color color = kSunlight);
Track Twinkles(double width, double height, int count = 6, Color color = kWhite);
/// A ring of dots that goes round once in the movement.
Track Spinner(double size, Color color = kWhite);

/// A chest or gift box that waits and rattles now and then; that shakes and throws its lid (at 45 % of `length`);
/// and that stands open in its rays.
Track Waiting(const Container& box);
Track Opening(const Container& box, double length = 1.2);
Track StandingOpen(const Container& box);

/// Copies of `piece` (a cloud, a bush) close in from both sides over an area round the origin, backed by a flat
/// colour so that nothing shows through; and the reverse.
Track Cover(const Drawing& piece, Color backing, double length = 0.7, double width = 760, double height = 1500);
Track Uncover(const Drawing& piece, Color backing, double length = 0.7, double width = 760, double height = 1500);

} // namespace art
