/*
 * Makes the basic shapes and glints that other drawings are built from. Nearly all of them end in
 * Shape, which wraps one SVG element with its fill and stroke; StarShape goes through Polygon and
 * Path to get there, and the light effects stack such shapes with radial gradients. Points and
 * angles are reckoned with y up and turned over when the path data is written. Randomness comes
 * only from Scatter, so each drawing is repeatable.
 */
#include "kit/Shapes.h"

#include "kit/SvgNode.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {
namespace {

// Takes the element's name and attributes without the angle brackets. The fill's definition
// travels in the same node as the url that needs it.
Drawing Shape(double width, double height, const std::string& element, const Paint& fill, Stroke stroke)
{
    return {width, height,
            SvgNode{.open = fmt::format(R"(<{} fill="{}" stroke="{}" stroke-width="{:.2f}"/>)", element, fill.css,
                                        stroke.color.Css(), stroke.width),
                    .definitions = {fill.definition}}};
}

// Subtracting y turns the y-up points of Polar into SVG's y-down ones. From 0 to 90 degrees with
// centre and radius 50, the path runs from the middle to 50 0 and along the arc to 100 50. The
// flag picks the long way round for more than 180 degrees. Ends a full 360 degrees apart coincide,
// and SVG then draws no arc.
std::string WedgeData(double centre, double radius, double from, double to)
{
    const Point start = Polar(radius, from);
    const Point end = Polar(radius, to);
    return fmt::format("M{0} {0}L{1:.2f} {2:.2f}A{3} {3} 0 {4:d} 1 {5:.2f} {6:.2f}Z", centre, centre + start.x,
                       centre - start.y, radius, to - from > 180, centre + end.x, centre - end.y);
}

} // namespace

Point Polar(double radius, double degrees)
{
    const double angle = degrees * std::numbers::pi / 180;
    // Sine gives x and cosine y, because the angle starts at the top: 90 degrees is the point
    // (radius, 0).
    return {radius * std::sin(angle), radius * std::cos(angle)};
}

double Scatter(int index, int seed)
{
    // Mixes index and seed in unsigned arithmetic, where overflow wraps by definition. Without the
    // added 1, index 0 with seed 0 would stay 0 through every step. Changing a constant moves
    // everything that is scattered, and alters the loudness of notes in Music.
    std::uint32_t bits = static_cast<std::uint32_t>(index + 1) * 0x9e3779b1u;
    bits += static_cast<std::uint32_t>(seed) * 0x85ebca6bu;
    bits = (bits ^ bits >> 16) * 0x7feb352du;
    bits = (bits ^ bits >> 15) * 0x846ca68bu;
    return (bits ^ bits >> 16) / 4294967296.0;
}

Drawing Box(double width, double height, double radius, const Paint& fill, Stroke stroke)
{
    // SVG centres a stroke on the outline, so the rectangle shrinks by half the stroke on each
    // side. A box of 100 by 60 with radius 100 and stroke 4 becomes 96 by 56 at 2, with a corner
    // of 30 - 2 = 28.
    const double inset = stroke.width / 2;
    const double corner = std::max(0.0, std::min({radius, width / 2, height / 2}) - inset);
    return Shape(width, height,
                 fmt::format(R"(rect x="{0:.2f}" y="{0:.2f}" width="{1:.2f}" height="{2:.2f}" rx="{3:.2f}")", inset,
                             std::max(0.0, width - stroke.width), std::max(0.0, height - stroke.width), corner),
                 fill, stroke);
}

Drawing Oval(double width, double height, const Paint& fill, Stroke stroke)
{
    return Shape(width, height,
                 fmt::format(R"(ellipse cx="{:.2f}" cy="{:.2f}" rx="{:.2f}" ry="{:.2f}")", width / 2, height / 2,
                             (width - stroke.width) / 2, (height - stroke.width) / 2),
                 fill, stroke);
}

Drawing Disc(double size, const Paint& fill, Stroke stroke)
{
    return Oval(size, size, fill, stroke);
}

Drawing Ring(double size, double thickness, Color color)
{
    return Disc(size, kClear, {color, thickness});
}

Drawing StarShape(double size, int points, double innerShare, const Paint& fill, Stroke stroke)
{
    std::vector<Point> corners;
    const double radius = (size - stroke.width) / 2;
    for (int i = 0; i < points * 2; ++i) {
        // Even corners are tips and odd ones notches, starting with a tip at the top; five points
        // put a corner every 36 degrees.
        const Point corner = Polar(i % 2 == 0 ? radius : radius * innerShare, 180.0 * i / points);
        corners.push_back({size / 2 + corner.x, size / 2 + corner.y});
    }
    return Polygon(size, size, corners, fill, stroke);
}

Drawing Wedge(double size, double from, double to, const Paint& fill, Stroke stroke)
{
    return Path(size, size, WedgeData(size / 2, (size - stroke.width) / 2, from, to), fill, stroke);
}

Drawing Polygon(double width, double height, const std::vector<Point>& corners, const Paint& fill, Stroke stroke)
{
    // After the first pair, SVG reads further pairs behind an M as lines, so no L is needed.
    std::string data = "M";
    for (const Point& corner : corners) {
        data += fmt::format("{:.2f} {:.2f} ", corner.x, height - corner.y);
    }
    return Path(width, height, data + "Z", fill, stroke);
}

Drawing Path(double width, double height, const std::string& data, const Paint& fill, Stroke stroke)
{
    return Shape(width, height, "path d=\"" + data + '"', fill, stroke);
}

Drawing Svg(double width, double height, std::string elements)
{
    return {width, height, SvgNode{.open = std::move(elements)}};
}

Drawing Emoji(std::string name, double size)
{
    return {size, size, SvgNode{.illustration = std::move(name)}};
}

Drawing Halo(double size, Color color)
{
    const double strength = color.alpha;
    // The stops are shares of the colour's own opacity, so a fainter colour gives a fainter halo
    // of the same shape.
    return Disc(size, Radial({color.Lighter(0.6), color.Alpha(0.8 * strength), color.Alpha(0.45 * strength),
                              color.Alpha(0.15 * strength), color.Alpha(0)}));
}

Drawing Rays(double size, Color color, int count)
{
    std::string data;
    const double pitch = 360.0 / count;
    for (int i = 0; i < count; ++i) {
        // Wide and narrow rays alternate: with 12 rays the pitch is 30 degrees and they span 17.4
        // and 11.4. An odd count puts two wide ones side by side at the top.
        const double half = pitch * (i % 2 == 0 ? 0.29 : 0.19);
        data += WedgeData(size / 2, size / 2, i * pitch - half, i * pitch + half);
    }
    const Paint fading =
        Radial({color.Lighter(0.6), color.Alpha(0.85 * color.alpha), color.Alpha(0.45 * color.alpha), color.Alpha(0)});
    return Path(size, size, data, fading).With(Halo(size * 0.6, color));
}

Drawing Sparkle(double size, Color color)
{
    const char* const glint = "M50 2Q55 45 98 50Q55 55 50 98Q45 55 2 50Q45 45 50 2Z";
    return Path(100, 100, glint, Radial({kWhite, color, color})).Over(Halo(76, color.Alpha(0.6))).Fit(size);
}

Drawing Sparkles(double width, double height, int count, Color color)
{
    Drawing field(width, height);
    // The largest glint also sets the margin: centres stay half of it away from the edges, so none
    // is cut off.
    const double largest = std::min(36.0, std::min(width, height) / 3.5);
    for (int i = 0; i < count; ++i) {
        // One glint falls in each of count equal columns, at a random spot within it. The heights
        // step by the golden ratio, 0.2, 0.818, 0.436, so neighbours differ clearly.
        const double x = (i + Scatter(i, 1)) / count;
        const double y = std::fmod(0.2 + i * std::numbers::phi, 1.0);
        field.Put(std::lerp(largest / 2, width - largest / 2, x), std::lerp(largest / 2, height - largest / 2, y),
                  Sparkle(largest * (0.45 + 0.55 * Scatter(i, 3)), color));
    }
    return field;
}

Drawing Beam(double width, double height, Color color)
{
    return Oval(width, height, Radial({color, color.Alpha(0.7), color.Alpha(0)}))
        .With(Oval(width * 0.94, height * 0.36, Radial({kWhite, kWhite, kClear})));
}

Drawing Bolt(double width, double height, Color color, int seed)
{
    const double margin = height / 6;
    const int kinks = std::max(4, static_cast<int>(width / height * 2));
    std::string data = fmt::format("M{:.1f} {:.1f}", margin, height / 2);
    for (int i = 1; i <= kinks; ++i) {
        // The kinks swing to alternate sides by 0.05 to 0.3 of the height, and the last has no
        // swing, so both ends lie on the middle line. The widest stroke adds a sixth of the height
        // on either side, which still fits the canvas.
        const double swing = i == kinks ? 0 : (i % 2 == 0 ? 1 : -1) * (0.05 + 0.25 * Scatter(i, seed));
        data += fmt::format("L{:.1f} {:.1f}", margin + (width - 2 * margin) * i / kinks, height * (0.5 + swing));
    }
    // The same line three times, from a wide faint glow to a thin white core on top.
    return Stack({Path(width, height, data, kClear, {color.Alpha(0.25), height / 3}),
                  Path(width, height, data, kClear, {color.Alpha(0.8), height / 6}),
                  Path(width, height, data, kClear, {kWhite, height / 14})});
}

Drawing Shard(double size, const Tone& tone)
{
    // Drawn in units of 100 and then fitted, so the rim's width grows with the shard.
    return Path(100, 100, "M46 6L90 44L66 92L12 66Z", tone, {tone.rim, 6})
        .With(Path(100, 100, "M46 12L52 52L18 64Z", kWhite.Alpha(0.5)))
        .Fit(size);
}

} // namespace art
