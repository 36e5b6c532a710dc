#pragma once

#include <vector>

#include "kit/Drawing.h"
#include "kit/Shapes.h"

// Floating islands large enough to walk on, painted in place on a canvas.
namespace art {

struct Terrain {
    Tone lawn = kGreen;
    Tone rock = kWood;
    Tone water = kBlue;
    Color road = 0xffe9b0;
};

/// A lawn with an uneven edge, on a rock that tapers away below it.
struct Isle {
    Point centre;
    double radiusX;
    double radiusY;
    int seed = 0;

    /// The point that lies `share` of the way to the edge, in degrees clockwise from the far side.
    Point At(double degrees, double share = 1) const;
    /// 0 in the middle and 1 on the edge.
    double Share(Point point) const;
};

void PaintIsle(Drawing& canvas, const Isle& isle, const Terrain& terrain);
/// A pond that spills over the near edge, at `degrees` of Isle::At. Returns the pond's middle.
Point PaintWaterfall(Drawing& canvas, const Isle& isle, double degrees, const Terrain& terrain);
void PaintRoad(Drawing& canvas, const std::vector<Point>& way, const Terrain& terrain);
/// A rope bridge with a plank at every second point.
void PaintBridge(Drawing& canvas, const std::vector<Point>& way);
/// Stands something, with its shadow, on a point of the ground.
void PaintStanding(Drawing& canvas, Point foot, const Drawing& thing, const Terrain& terrain);

/// A smooth curve through the points, sampled about every `step`.
std::vector<Point> CurveThrough(const std::vector<Point>& points, double step);
double Distance(Point a, Point b);

} // namespace art
