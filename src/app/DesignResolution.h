#pragma once

#include "engine/app/Director.h"

/// How the playing area sits on a screen.
struct ScreenFit {
    engine::ResolutionPolicy policy;
    /// The area's lower-left corner within the visible area, in design units.
    engine::Vec2 origin;
};

/// Centres the area and shows more above and below it on a tall screen, or on both sides on a wide one.
ScreenFit FitPlayingArea(engine::Size frame);
