#pragma once

#include "kit/Drawing.h"

namespace art {

enum class Daytime { Day, Sunset, Twilight, Night };

/// A plain gradient.
Drawing Sky(double width, double height, Daytime time = Daytime::Day);
/// A whole backdrop: sky, sun or stars, far islands and clouds.
Drawing Skyscape(double width, double height, Daytime time = Daytime::Day);
/// 0.56 as high as wide. There are three shapes.
Drawing Cloud(double width, int shape = 0, Color color = kWhite);
/// A floating island, 0.78 as high as wide; its lawn is an oval whose centre is 0.2 of the width below the top.
Drawing Island(double width, const Tone& lawn = kGreen, const Tone& rock = kWood);
/// An island with illustrations standing along the back of its lawn, on a square canvas.
Drawing Island(double width, const std::vector<std::string>& illustrations, const Tone& lawn = kGreen);
/// Rolling ground to lay along the bottom of a picture.
Drawing Hills(double width, double height, const Tone& tone = kGreen);
/// Half as high as wide; its feet fade away.
Drawing Rainbow(double width);
/// The dark sheet behind a panel.
Drawing Mask(double opacity, double width = 640, double height = 960);

} // namespace art
