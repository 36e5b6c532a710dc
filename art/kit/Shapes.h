#pragma once

#include "kit/Drawing.h"

namespace art {

struct Point {
    double x = 0;
    double y = 0;
};

/// `radius` from the origin, `degrees` clockwise from straight up.
Point Polar(double radius, double degrees);
/// A repeatable number in [0, 1) for scattering things.
double Scatter(int index, int seed = 0);

/// A shape's stroke lies inside its canvas.
Drawing Box(double width, double height, double radius, const Paint& fill, Stroke stroke = {});
Drawing Oval(double width, double height, const Paint& fill, Stroke stroke = {});
Drawing Disc(double size, const Paint& fill, Stroke stroke = {});
Drawing Ring(double size, double thickness, Color color = kWhite);
Drawing StarShape(double size, int points, double innerShare, const Paint& fill, Stroke stroke = {});
/// A slice of a disc, in degrees clockwise from the top.
Drawing Wedge(double size, double from, double to, const Paint& fill, Stroke stroke = {});
/// Corners from the lower left, y up.
Drawing Polygon(double width, double height, const std::vector<Point>& corners, const Paint& fill, Stroke stroke = {});
/// SVG path data and raw SVG elements: from the upper left, y down.
Drawing Path(double width, double height, const std::string& data, const Paint& fill, Stroke stroke = {});
Drawing Svg(double width, double height, std::string elements);
/// An illustration by name; `bake --find WORD` lists the names.
Drawing Emoji(std::string name, double size);

/// A soft round light.
Drawing Halo(double size, Color color = kSunlight);
/// A sunburst that fades outwards.
Drawing Rays(double size, Color color = kSunlight, int count = 12);
/// A four-pointed glint.
Drawing Sparkle(double size, Color color = kWhite);
/// Glints scattered over an area.
Drawing Sparkles(double width, double height, int count = 8, Color color = kWhite);
/// A horizontal shaft of light that fades at both ends.
Drawing Beam(double width, double height, Color color = kSunlight);
/// A horizontal fork of lightning.
Drawing Bolt(double width, double height, Color color = 0x7fe0ff, int seed = 0);
/// A splinter of something broken.
Drawing Shard(double size, const Tone& tone);

} // namespace art
