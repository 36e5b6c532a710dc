/*
 * Draws the gems and the special pieces by layering simple shapes from back to front. Gem builds
 * its picture from a Cut, which gives the outline, and a Tone, which gives the colours, and lights
 * each facet by the direction of its edge. The other pieces share Cylinder, Gloss and Mirrored so
 * that their light falls alike, and Charged puts an aura behind a finished picture.
 */
#include "kit/Gems.h"

#include "kit/Shapes.h"

#include <array>
#include <cmath>

// Everything here is drawn on a canvas of 100 and then fitted.

namespace art {
namespace {

using Outline = std::vector<Point>;

// Gem colours count from 1, so the first entry belongs to colour 1. The order has to match the
// cases of CutOf.
constexpr std::array<Tone, kGemColors> kGemTones{{
    {0x5fd4ff, 0x1673f0, 0x0f3a96},
    {0x9cf04a, 0x22a82c, 0x11601c},
    {0xff6f6a, 0xdc1338, 0x7c0a24},
    {0xfff05c, 0xffae12, 0x9e5a04},
    {0xcb8bff, 0x7d2fe6, 0x44168c},
    {0xffb03c, 0xf45c0c, 0x8f2e04},
    {0xffc4ea, 0xff62bc, 0x9c1c6c},
}};

/// Clockwise round the origin.
Outline Regular(int corners, double radius, double turn = 0, double innerRadius = 0)
{
    // With an inner radius the odd corners move in, which makes a star: 10 corners, 46 and 26,
    // give five points. An inner radius of 0 leaves a plain polygon.
    Outline outline;
    for (int i = 0; i < corners; ++i) {
        outline.push_back(Polar(innerRadius > 0 && i % 2 == 1 ? innerRadius : radius, turn + 360.0 * i / corners));
    }
    return outline;
}

// The outline runs clockwise round the origin with y up. FacetColor depends on that: in the other
// direction light and shade would change places.
struct Cut {
    Outline outline;
    /// The table's share of the outline, and the height of the point that it shrinks towards.
    double table;
    double centreY;
};

Cut CutOf(int color)
{
    // Colour 7 has no case of its own and gets the heart, as does any number not listed.
    switch (color) {
    case 1: return {Regular(12, 42, 15), 0.6, 0};
    case 2: return {Regular(6, 44), 0.56, 0};
    case 3: return {{{0, 45}, {41, 0}, {0, -45}, {-41, 0}}, 0.52, 0};
    case 4: return {Regular(10, 46, 0, 26), 0.5, -3};
    case 5: return {{{-26, 37}, {26, 37}, {37, 26}, {37, -26}, {26, -37}, {-26, -37}, {-37, -26}, {-37, 26}}, 0.6, 0};
    case 6: return {{{-5, 49}, {5, 49}, {44, -19}, {39, -28}, {-39, -28}, {-44, -19}}, 0.52, -9};
    default:
        return {{{0, 24}, {13, 36}, {30, 36}, {43, 22}, {41, 1}, {0, -41}, {-41, 1}, {-43, 22}, {-30, 36}, {-13, 36}},
                0.55,
                1};
    }
}

/// A facet is the lighter the more its edge faces the upper left.
Color FacetColor(Point from, Point to, const Tone& tone)
{
    // The corners must differ, since their distance divides. An edge running right, at the top of
    // a gem, gets 0.86 and is the light colour made lighter; one running left, at the bottom, gets
    // -0.86 and is mixed towards the rim. At 0.4 and -0.4 neighbouring branches meet in plain
    // light and plain dark, so the shading has no step.
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    const double light = (0.5 * (to.y - from.y) + 0.86 * (to.x - from.x)) / length;
    if (light > 0.4) {
        return tone.light.Lighter((light - 0.4) * 0.85);
    }
    return light > -0.4 ? tone.dark.Mixed(tone.light, (light + 0.4) / 0.8)
                        : tone.dark.Mixed(tone.rim, (-0.4 - light) * 0.6);
}

Drawing Gloss(double width, double height)
{
    // The tilt is anticlockwise, which lets the spot follow the curve at the upper left of a ball,
    // where the callers put it.
    return Oval(width, height, Vertical({kWhite.Alpha(0.9), kWhite.Alpha(0.25)})).Rotated(-35);
}

Drawing Mirrored(const Drawing& half)
{
    // The axis is the middle of the canvas, so a half must be drawn in its place on the full
    // canvas, not on one half as wide.
    return half.With(half.Flipped());
}

Paint Cylinder(const Tone& tone)
{
    return Horizontal({tone.light, tone.light.Lighter(0.5), tone.light, tone.dark, tone.dark.Mixed(tone.rim, 0.3)});
}

constexpr Tone kSteel{0xf6f8ff, 0xaab6e0, 0x343a78};

} // namespace

Tone GemTone(int color)
{
    // Throws std::out_of_range for a colour outside the table; 0 becomes a huge index through the
    // cast and is caught as well.
    return kGemTones.at(static_cast<std::size_t>(color - 1));
}

Drawing Gem(int color, double size)
{
    return Gem(color, size, GemTone(color));
}

Drawing Gem(int color, double size, const Tone& tone)
{
    const Cut cut = CutOf(color);
    Outline outer;
    Outline inner;
    for (const Point& corner : cut.outline) {
        // centreY moves the whole gem, not just the table. For colour 6 the outline reaches from
        // -28 to 49, and the shift of -9 puts it between about 15 and 89 on the canvas.
        outer.push_back({50 + corner.x * 0.96, 51 + cut.centreY + corner.y * 0.96});
        // The table sits 1.5 higher than the outline, so the lower facets come out deeper than the
        // upper ones.
        inner.push_back({50 + corner.x * cut.table, 52.5 + cut.centreY + corner.y * cut.table});
    }
    Drawing gem = Drawing(100, 100)
                      .With(Polygon(100, 100, outer, Color(0x120a30), {0x120a30, 7}).Faded(0.35), 0, -3)
                      .With(Polygon(100, 100, outer, tone.rim, {tone.rim, 6.5}));
    // One four-sided facet for each edge; the modulo joins the last corner to the first. The thin
    // stroke in the facet's own colour covers the hairline between neighbours.
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const std::size_t next = (i + 1) % outer.size();
        const Color facet = FacetColor(outer[i], outer[next], tone);
        gem = gem.With(Polygon(100, 100, {outer[i], outer[next], inner[next], inner[i]}, facet, {facet, 1}));
    }
    const Color middle = tone.light.Mixed(tone.dark, 0.5);
    const Drawing table = Polygon(100, 100, inner, Diagonal({tone.light.Lighter(0.25), middle, tone.dark, middle}),
                                  {kWhite.Alpha(0.55), 1.4});
    const Drawing streaks = Path(100, 100, "M0 76L76 0H91L0 91ZM0 96L96 0H100L0 100Z", kWhite.Alpha(0.3));
    return gem.With(table)
        .With(streaks.Masked(table), 0, 0)
        .At(50 - 27 * cut.table, 53 + cut.centreY + 27 * cut.table, Sparkle(25))
        .Fit(size);
}

Drawing Rocket(double size, const Tone& tone)
{
    // The order hides the joins: the flame's top and the fins' inner edges lie under the hull, and
    // the nose covers the hull's tip.
    return Stack({Path(100, 100, "M39 72Q38 88 50 99Q62 88 61 72Z", Vertical({0xfff7b0, 0xffb020, 0xff5a1a})),
                  Mirrored(Path(100, 100, "M36 48Q17 60 19 83L39 71Z", tone, {tone.rim, 3.5})),
                  Path(100, 100, "M50 4Q77 30 63 75H37Q23 30 50 4Z", Cylinder(kSteel), {kSteel.rim, 3.5}),
                  Path(100, 100, "M50 4Q61 15 65 28Q50 33 35 28Q39 15 50 4Z", Cylinder(tone), {tone.rim, 3.5})})
        .With(Disc(20, Spherical(kBlue), {kGold.dark, 3.5}), 0, 2)
        .Fit(size);
}

Drawing LineRocket(double size, const Tone& tone)
{
    const Drawing nose = Path(100, 100, "M50 4Q66 15 76 33Q50 39 24 33Q34 15 50 4Z", Cylinder(tone), {tone.rim, 3.5});
    // The nose is drawn at the top of the full canvas, so a vertical mirror puts the second one at
    // the bottom, and both overlap the ends of the body.
    return Stack({Box(40, 50, 4, Cylinder(kSteel), {kSteel.rim, 3.5}), Box(45, 14, 6, Cylinder(kGold), {kGold.rim, 3}),
                  nose, nose.Scaled(1, -1)})
        .With(Sparkle(22), -10, 27)
        .Fit(size);
}

Drawing Bomb(double size, const Tone& tone)
{
    // Path counts y downwards and At upwards: the fuse ends at 84 15 in the path, and its spark is
    // placed at 85, 85. The pale stroke on the wider dark one leaves a border of 2 on each side.
    return Path(100, 100, "M66 28Q72 12 84 15", kClear, {kWood.rim, 7.5})
        .With(Path(100, 100, "M66 28Q72 12 84 15", kClear, {0xf6dca4, 3.5}))
        .At(64, 71, Box(27, 19, 5, Cylinder(kGold), {kGold.rim, 3}).Rotated(34))
        .At(46, 43, Disc(72, Spherical(tone), {tone.rim, 3.5}))
        .At(47, 41, StarShape(38, 5, 0.52, kGold, {tone.rim, 2.5}).Rotated(12))
        .At(30, 62, Gloss(22, 11))
        .At(85, 85, StarShape(28, 7, 0.48, Radial({kWhite, 0xffe23a, 0xff7a1a})))
        .Fit(size);
}

Drawing ThornBall(double size, const Tone& tone)
{
    Drawing ball(100, 100);
    const Drawing thorn = Path(100, 100, "M50 3L61 25H39Z", Cylinder(kGold), {kGold.rim, 3});
    for (int i = 0; i < 8; ++i) {
        // Turns about the middle of the canvas, so the tips form a circle. The thorn's base is 25
        // from the middle and vanishes under the disc of radius 33.
        ball = ball.With(thorn.Rotated(45 * i));
    }
    return ball.With(Disc(66, Spherical(tone), {tone.rim, 3.5}))
        .With(Halo(54, 0xffb0f0))
        .With(Path(100, 100, "M55 30L38 53H48L45 70L63 46H52Z", Vertical({kWhite, 0xffe23a}), {tone.rim, 2.2}))
        .At(36, 68, Gloss(19, 9))
        .Fit(size);
}

Drawing Butterfly(double size, const Tone& tone)
{
    // The left half only. Spots are added before mirroring so that both wings get them; body and
    // head come afterwards and cover the seam.
    const Drawing side = Stack({Path(100, 100, "M48 52Q22 48 16 68Q14 88 32 86Q46 82 48 58Z", kPink, {kPink.rim, 3.5}),
                                Path(100, 100, "M48 46Q36 12 12 14Q1 18 7 38Q14 58 48 55Z",
                                     Diagonal({tone.light.Lighter(0.4), tone.light, tone.dark}), {tone.rim, 3.5}),
                                Path(100, 100, "M48 30Q46 16 39 12", kClear, {kInk, 3})})
                             .At(22, 69, Oval(19, 14, kWhite.Alpha(0.9)).Rotated(40))
                             .At(35, 54, Disc(7, kWhite.Alpha(0.8)))
                             .At(30, 28, Disc(12, kSunlight))
                             .At(39, 88, Disc(8, kGold, {kInk, 1.5}));
    return Mirrored(side)
        .At(50, 45, Oval(15, 44, Cylinder(kGold), {kGold.rim, 3}))
        .At(50, 67, Disc(18, Spherical(kGold), {kGold.rim, 3}))
        .Fit(size);
}

Drawing RainbowBall(double size)
{
    Drawing ball = Disc(88, kGold, {kGold.rim, 3}).On(100, 100);
    int turn = 0;
    for (const int color : {3, 6, 4, 2, 1, 5}) {
        const Tone tone = GemTone(color);
        // Each petal spans 60 degrees, and its right edge has nearly the same curve as the next
        // one's left edge, so six turns close the circle.
        ball = ball.With(Path(100, 100, "M50 50Q32 32 50 13A37 37 0 0 1 82 31.5Q57 25 50 50Z",
                              Vertical({tone.dark, tone.light}), {kWhite.Alpha(0.7), 1.2})
                             .Rotated(60 * turn++));
    }
    return ball.With(Disc(77, Radial({kClear, kClear, kInk.Alpha(0.01), kInk.Alpha(0.3)}), {kGold.rim, 2}))
        .With(Halo(40, kWhite))
        .With(Sparkle(42))
        .At(34, 72, Gloss(26, 12))
        .Fit(size);
}

Drawing Charged(const Drawing& special)
{
    const double size = special.Width();
    const Drawing aura =
        Disc(size, Radial({kWhite, kWhite, kSunlight.Alpha(0.85), kSunlight.Alpha(0.5), kSunlight.Alpha(0)}));
    // For a size of 90 the picture shrinks to 81 and the outline adds 2 on each side, so 85 fits
    // inside the aura. Only the width is read, so the picture should be square.
    return aura.With(special.Scaled(0.9).Outlined(kWhite, size / 45));
}

} // namespace art
