/*
 * Paints floating islands and what stands on them, straight onto the caller's canvas, where y
 * grows upwards. Isle::At is the common ground: it turns an angle and a share of the way to the
 * edge into a point, and rock, turf and waterfall are all built on it. Roads and bridges follow a
 * list of points such as CurveThrough returns. Each call covers what is already there, so
 * PaintIsle comes before the things on its lawn. Variation comes from Scatter, fed with the
 * island's seed or with fixed numbers.
 */
#include "kit/Isle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/core.h>

#include "kit/Scenery.h"

namespace art {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// The polygon gets the size of the canvas and is put at its centre, so corners can be given in
// canvas coordinates.
void Fill(Drawing& canvas, const std::vector<Point>& corners, const Paint& paint)
{
    canvas.Put(canvas.Width() / 2, canvas.Height() / 2, Polygon(canvas.Width(), canvas.Height(), corners, paint));
}

// Path data counts y downwards, hence the flip. With a canvas 100 high, a point at y 30 and a
// shift of 15 up, the path gets 100 - 30 - 15 = 55.
void Line(Drawing& canvas, const std::vector<Point>& points, Stroke stroke, Point shift = {})
{
    std::string data;
    for (const Point& point : points)
        data += fmt::format("{}{:.1f} {:.1f}", data.empty() ? 'M' : 'L', point.x + shift.x,
                            canvas.Height() - point.y - shift.y);
    canvas.Put(canvas.Width() / 2, canvas.Height() / 2, Path(canvas.Width(), canvas.Height(), data, kClear, stroke));
}

// A closed ring of 120 points. A positive drop lowers it and a negative one raises it.
std::vector<Point> Outline(const Isle& isle, double share, double drop)
{
    std::vector<Point> outline;
    for (int degrees = 0; degrees < 360; degrees += 3) {
        const Point point = isle.At(degrees, share);
        outline.push_back({point.x, point.y - drop});
    }
    return outline;
}

/// A row of faceted crags that hang from the near edge, lit from the left.
void PaintCrags(Drawing& canvas, const Isle& isle, const Tone& rock, double share, double depth, int count)
{
    // The near edge runs from 90 degrees on the right through 180 to 270 on the left, and the
    // places count the same way. Five crags get 36 degrees each and are painted in the order 0, 4,
    // 1, 3, 2. The count should be odd, so that a single middle crag comes last.
    const double span = 180.0 / count;
    for (int i = 0; i < count; ++i) {
        // From the ends inwards, so that the nearest crag is on top.
        const int place = i % 2 == 0 ? i / 2 : count - 1 - i / 2;
        const double degrees = 90 + span * (place + 0.5);
        // Each side reaches 0.85 of a span from the middle, so neighbours overlap and leave no
        // gaps. The clamps keep the end crags from reaching round to the far edge.
        const Point right = isle.At(std::max(degrees - span * 0.85, 90.0), share);
        const Point left = isle.At(std::min(degrees + span * 0.85, 270.0), share);
        const Point top = isle.At(degrees, share);
        const double drop = depth * (0.7 + 0.4 * Scatter(place + count, isle.seed));
        // Lowers a point by a part of the drop, after pinching it towards the crag's top point. It
        // also pulls x towards the island's middle, by 17% at full depth, so that the whole rock
        // tapers.
        const auto below = [&](Point from, double part, double pinch) {
            const double x = from.x + (top.x - from.x) * pinch;
            return Point{x + (isle.centre.x - x) * 0.17 * part, from.y + (top.y - from.y) * pinch - drop * part};
        };
        const Point tip = below(top, 1, 0);
        const Point ridge = below(Point{top.x + (right.x - top.x) * 0.25, top.y}, 0.55, 0);
        // With five crags, the rightmost is mixed with 0.495 of the dark colour and the leftmost
        // with only 0.055.
        const Color lit = rock.light.Mixed(rock.dark, 0.55 * (1 - (place + 0.5) / count));
        // The polygon goes through the island's centre to fill the rock in under the lawn, which
        // is painted over it later.
        Fill(canvas,
             {left, isle.centre, right, below(right, 0.6, 0.2), below(right, 0.93, 0.75), tip, below(left, 0.9, 0.7),
              below(left, 0.55, 0.15)},
             Vertical({lit, lit, lit, rock.dark}));
        Fill(canvas, {top, right, below(right, 0.6, 0.2), below(right, 0.93, 0.75), tip, ridge}, rock.rim.Alpha(0.26));
        Line(canvas, {below(left, 0.42, 0.35), below(top, 0.47, 0)}, {rock.rim.Alpha(0.2), 3});
    }
}

void PaintTurf(Drawing& canvas, const Isle& isle, const Terrain& terrain)
{
    const Tone& lawn = terrain.lawn;
    const Color lip = lawn.dark.Mixed(lawn.rim, 0.3);
    const int tufts = static_cast<int>(isle.radiusX / 11);
    // Two fringes, the lower one first so that the green lip overlaps the earth. Each is a lowered
    // outline with a row of ovals along the near edge to make it ragged.
    for (const auto& [drop, colour] : {std::pair{23.0, terrain.rock.rim.Mixed(terrain.rock.dark, 0.45)}, {13.0, lip}}) {
        Fill(canvas, Outline(isle, 0.995, drop), colour);
        for (int i = 1; i < tufts; ++i) {
            const Point at = isle.At(90 + 180.0 * i / tufts, 1 - 16 / isle.radiusX);
            canvas.Put(at.x, at.y - drop - 2, Oval(36, 26 + 26 * Scatter(i, isle.seed + 1), colour));
        }
    }
    Fill(canvas, Outline(isle, 1, 0), lawn.light.Lighter(0.35));
    // Slightly smaller and 2 higher than the pale shape beneath, which stays visible as a bright
    // edge.
    Fill(canvas, Outline(isle, 1 - 4 / isle.radiusX, -2), Vertical({lawn.light, lawn.light.Mixed(lawn.dark, 0.8)}));

    // Steps of 137.5 degrees, close to the golden angle, spread the patches round the lawn without
    // lining them up in rows.
    for (int i = 0; i < tufts / 2; ++i) {
        const Point at = isle.At(137.5 * i, 0.25 + 0.5 * Scatter(i, isle.seed + 2));
        const double width = isle.radiusX * (0.2 + 0.2 * Scatter(i, isle.seed + 3));
        canvas.Put(at.x, at.y, Oval(width, width * 0.42, i % 2 == 0 ? kWhite.Alpha(0.13) : lawn.rim.Alpha(0.07)));
    }
    for (int i = 0; i < 2 * tufts; ++i) {
        // The square root moves marks outwards to offset crowding in the middle, where there is
        // less area: a Scatter of 0.25 lands at 0.46 of the way instead of 0.23.
        const Point at = isle.At(137.5 * i, 0.92 * std::sqrt(Scatter(i, isle.seed + 4)));
        canvas.Put(at.x, at.y,
                   i % 3 == 0 ? Disc(5, kWhite.Alpha(0.7))
                              : Path(16, 11, "M2 4L5 10M8 1V10M14 4L11 10", kClear, {lawn.rim.Alpha(0.25), 2}));
    }
}

/// The unit vector across the way at one of its points.
Point Across(const std::vector<Point>& way, std::size_t i)
{
    // Takes the direction between the two neighbours, or from the point itself at either end of
    // the way, and turns it to the right of travel: a way that leads straight up gives (1, 0). The
    // minimum length avoids a division by zero where points coincide.
    const Point from = way[i == 0 ? 0 : i - 1];
    const Point to = way[std::min(i + 1, way.size() - 1)];
    const double length = std::max(Distance(from, to), 0.001);
    return {(to.y - from.y) / length, (from.x - to.x) / length};
}

} // namespace

double Distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

Point Isle::At(double degrees, double share) const
{
    const double angle = degrees * kDegree;
    // The first term fills out the corners, and the others make each island's own bays.
    const double swell = 1.03 - 0.04 * std::cos(4 * angle) + 0.035 * std::sin(3 * angle + 6 * Scatter(1, seed)) +
                         0.025 * std::sin(7 * angle + 6 * Scatter(2, seed));
    const Point offset = Polar(share * swell, degrees);
    return {centre.x + radiusX * offset.x, centre.y + radiusY * offset.y};
}

double Isle::Share(Point point) const
{
    // Dividing by the radii first gives the angle that At expects, not the one seen on the canvas.
    // With radii of 200 and 100, a point 100 to the right and 50 up is at 45 degrees. It then lies
    // on the same ray as At(degrees), so the ratio of distances is the share. Points beyond the
    // edge give more than 1.
    const double degrees = std::atan2((point.x - centre.x) / radiusX, (point.y - centre.y) / radiusY) / kDegree;
    return Distance(point, centre) / Distance(At(degrees), centre);
}

void PaintIsle(Drawing& canvas, const Isle& isle, const Terrain& terrain)
{
    const Tone& rock = terrain.rock;
    const double depth = 50 + isle.radiusX * 0.2;
    const int crags = 3 + 2 * static_cast<int>(isle.radiusX / 80);
    // The darker back row goes first. It starts at 0.66 of the way to the edge, so 0.34 of radiusY
    // is added to its depth to let its tips show below the front row. Both counts are odd: a
    // radiusX of 240 gives 9 crags in front and 7 behind.
    PaintCrags(canvas, isle, {rock.dark, rock.dark.Mixed(rock.rim, 0.6), rock.rim}, 0.66,
               depth * 1.3 + isle.radiusY * 0.34, crags - 2);
    PaintCrags(canvas, isle, rock, 0.97, depth, crags);
    PaintTurf(canvas, isle, terrain);
}

Point PaintWaterfall(Drawing& canvas, const Isle& isle, double degrees, const Terrain& terrain)
{
    constexpr double kFall = 170;
    const Tone& water = terrain.water;
    const Point brink = isle.At(degrees);
    const Point pond{brink.x + (isle.centre.x - brink.x) * 0.1, brink.y + 62};

    // Both banks come before the water, so that pond and channel join without a seam.
    canvas.Put(pond.x, pond.y, Oval(116, 62, terrain.road));
    canvas.Put(brink.x, brink.y + 28, Box(50, 52, 12, terrain.road));
    canvas.Put(pond.x, pond.y, Oval(102, 50, Vertical({water.dark, water.light})));
    canvas.Put(brink.x, brink.y + 20, Box(38, 56, 8, water.light));
    canvas.Put(brink.x, brink.y - kFall / 2,
               Box(40, kFall, 6,
                   Vertical({water.light.Lighter(0.5), water.light, water.light.Mixed(water.dark, 0.5),
                             water.light.Lighter(0.5).Alpha(0.85), kWhite.Alpha(0.3)})));
    // i * 3 % 7 visits the columns 0, 3, 6, 2, 5, 1, 4, so each streak has its own column and
    // neighbours in height stay apart.
    for (int i = 0; i < 7; ++i)
        canvas.Put(brink.x - 13 + (i * 3 % 7) * 4.3, brink.y - 14 - 19 * i, Box(3, 34, 2, kWhite.Alpha(0.65)));
    canvas.Put(pond.x - 14, pond.y + 4, Oval(40, 14, kClear, {kWhite.Alpha(0.6), 2}));
    canvas.Put(pond.x + 22, pond.y - 6, Oval(20, 8, kClear, {kWhite.Alpha(0.6), 2}));
    // Hides the lower end of the fall.
    canvas.Put(brink.x, brink.y - kFall + 10, Cloud(104, isle.seed));
    return pond;
}

void PaintRoad(Drawing& canvas, const std::vector<Point>& way, const Terrain& terrain)
{
    const Color kerb = terrain.road.Mixed(terrain.rock.dark, 0.5);
    // The kerb is 7 wider than the road and 2 lower, so it shows more on the near side.
    Line(canvas, way, {kerb, 48}, {0, -2});
    Line(canvas, way, {terrain.road, 41});
    for (std::size_t i = 1; i < way.size(); i += 2) {
        // i is odd here, so i % 4 is 1 or 3 in turn and the stones switch sides.
        const double side = (i % 4 == 1 ? 1 : -1) * (4 + 6 * Scatter(static_cast<int>(i), 5));
        const Point across = Across(way, i);
        canvas.Put(way[i].x + across.x * side, way[i].y + across.y * side, Oval(14, 9, kerb.Alpha(0.35)));
    }
}

// The way must have at least one point, as the posts are set at the ends of the rails. The order
// gives the depth: lower ropes, planks across them, then the raised handrails and posts.
void PaintBridge(Drawing& canvas, const std::vector<Point>& way)
{
    constexpr double kHalfWidth = 25;
    constexpr double kRailHeight = 15;
    std::vector<Point> rails[2];
    for (std::size_t i = 0; i < way.size(); ++i) {
        const Point across = Across(way, i);
        rails[0].push_back({way[i].x - across.x * kHalfWidth, way[i].y - across.y * kHalfWidth});
        rails[1].push_back({way[i].x + across.x * kHalfWidth, way[i].y + across.y * kHalfWidth});
    }
    for (const std::vector<Point>& rail : rails)
        Line(canvas, rail, {kWood.rim, 4});
    for (std::size_t i = 0; i < way.size(); i += 2) {
        const Point across = Across(way, i);
        const Color wood = Color(0xf0b868).Mixed(kWood.light, Scatter(static_cast<int>(i), 6));
        canvas.Put(way[i].x, way[i].y,
                   Box(2 * kHalfWidth + 8, 15, 4, wood, {kWood.rim.Mixed(kWood.dark, 0.5), 2})
                       .Rotated(-std::atan2(across.y, across.x) / kDegree));
    }
    for (const std::vector<Point>& rail : rails) {
        Line(canvas, rail, {0xfff0cc, 3}, {0, kRailHeight});
        for (const Point& end : {rail.front(), rail.back()}) {
            // No post where the way ends close to the top or bottom of the canvas, as on a bridge
            // that runs out of the picture.
            if (end.y > kRailHeight && end.y < canvas.Height() - kRailHeight)
                canvas.Put(end.x, end.y + 8, Box(11, 28, 5, kWood, {kWood.rim, 2}));
        }
    }
}

void PaintStanding(Drawing& canvas, Point foot, const Drawing& thing, const Terrain& terrain)
{
    const Color shade = terrain.lawn.rim;
    canvas.Put(
        foot.x, foot.y,
        Oval(thing.Width(), thing.Width() * 0.32, Radial({shade.Alpha(0.4), shade.Alpha(0.25), shade.Alpha(0)})));
    // The centre goes 0.41 of the height above the foot, so a thing 100 high reaches 9 below it
    // and stands within its shadow, not behind it.
    canvas.Put(foot.x, foot.y + thing.Height() * 0.41, thing);
}

// Joins cubic Bézier stretches, one for each pair of neighbouring points. Needs at least one
// point, and a single one comes back alone. The first point is always kept, the last only if it
// lies a full step from the one kept before it.
std::vector<Point> CurveThrough(const std::vector<Point>& points, double step)
{
    constexpr int kFineSteps = 400;
    std::vector<Point> curve{points.front()};
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Point before = points[i == 0 ? 0 : i - 1];
        const Point after = points[std::min(i + 2, points.size() - 1)];
        const Point from = points[i];
        const Point to = points[i + 1];
        // Tangents in proportion to this stretch, so that a long neighbour does not make it loop.
        const double leaving = Distance(from, to) / Distance(before, to) / 3;
        const double arriving = Distance(from, to) / Distance(from, after) / 3;
        const Point first{from.x + (to.x - before.x) * leaving, from.y + (to.y - before.y) * leaving};
        const Point second{to.x - (after.x - from.x) * arriving, to.y - (after.y - from.y) * arriving};
        for (int fine = 1; fine <= kFineSteps; ++fine) {
            const double t = static_cast<double>(fine) / kFineSteps;
            const auto blend = [t, s = 1 - t](double a, double b, double c, double d) {
                return s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d;
            };
            const Point point{blend(from.x, first.x, second.x, to.x), blend(from.y, first.y, second.y, to.y)};
            // Measured in a straight line from the last kept point, also across stretches, so the
            // spacing does not start afresh at each given point.
            if (Distance(point, curve.back()) >= step)
                curve.push_back(point);
        }
    }
    return curve;
}

} // namespace art
