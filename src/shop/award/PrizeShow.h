#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace award {

struct PrizeStyle {
    const char* light = "Award/ui_AwardLayer_Light.png";
    float holdSeconds = 0.5f;
    float countY = -10; ///< Of the count's top, from the picture's lower edge.
};

/// Holds a picture and its count in a turning light, shrinks it in half a second and calls `then`.
/// An empty picture leaves the light alone.
void ShowPrize(engine::Node& panel, const std::string& picture, int count, const PrizeStyle& style,
               engine::Callback<> then);

} // namespace award
