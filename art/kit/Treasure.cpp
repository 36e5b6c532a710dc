/*
 * Draws coins, rewards, boosters and containers by stacking simple shapes, with later layers
 * covering earlier ones. Path strings measure y downwards from the top, while `At`, `Put` and the
 * offsets of `With` measure it upwards, so a part placed at height 36 on a canvas of 100 sits at
 * 64 in path terms. Small helpers supply the common outline, stroke and gloss, and a final `Fit`
 * brings each picture to the wanted size. Chests, gifts and eggs come as a base and a lid, which
 * `Container` puts together closed or open.
 */
#include "kit/Treasure.h"

#include "kit/Gems.h"
#include "kit/Shapes.h"
#include "kit/Widgets.h"

#include <algorithm>
#include <array>

// Everything here is drawn on a canvas of 100 and then fitted.

namespace art {
namespace {

// The outline takes its colour from the tone, so `rim` is only its width.
Drawing Piece(const std::string& data, const Tone& tone, double rim = 3)
{
    return Path(100, 100, data, tone, {tone.rim, rim});
}

// The clear fill matters for bent paths, which would otherwise be filled between their ends.
Drawing Line(const std::string& data, Color color, double width)
{
    return Path(100, 100, data, kClear, {color, width});
}

Drawing Shine(const std::string& data, double width = 4)
{
    return Line(data, kWhite.Alpha(0.65), width);
}

// SVG strokes have no outline of their own, so a stroke 6 wider is laid underneath, leaving 3 of
// the rim colour on each side. Only the light and rim colours of the tone are used.
Drawing OutlinedLine(const std::string& data, const Tone& tone, double width)
{
    return Line(data, tone.rim, width + 6).With(Line(data, tone.light, width));
}

Drawing Crown()
{
    return Piece("M20 78L10 30L33 50L50 18L67 50L90 30L80 78Q50 86 20 78Z", kGold, 5)
        .At(50, 36, Disc(17, Spherical(kRed), {kRed.rim, 2.5}));
}

Drawing Wand()
{
    // The shaft ends at (56, 44) in path terms and the star is centred at (63, 37), so the star
    // hides the end. The halo comes before the star to glow behind it.
    return OutlinedLine("M14 88L56 44", kViolet, 9)
        .With(Line("M14 88L21 81", kWhite, 9))
        .At(63, 63, Halo(74))
        .At(63, 63, Star(62).Rotated(16))
        .At(20, 76, Sparkle(26, kSunlight))
        .At(82, 22, Sparkle(24, kSunlight));
}

Drawing Reshuffle()
{
    const auto arrow = [](const Tone& tone) {
        return OutlinedLine("M17 44Q24 14 54 15Q66 16 74 26", tone, 12).With(Piece("M90 17L87 48L58 39Z", tone));
    };
    // The second arrow is the first turned half round, so the two chase each other in a ring about
    // the gem.
    return arrow(kGreen).With(arrow(kGold).Rotated(180)).With(Gem(1, 38));
}

Drawing FreeSwap()
{
    // Gems and arrows take opposite corners. The arrows' angles differ by 180, so one points back
    // along the way of the other.
    return Drawing(100, 100)
        .At(29, 29, Gem(1, 56))
        .At(71, 71, Gem(3, 56))
        .At(24, 76, Arrow(40).Rotated(70))
        .At(76, 24, Arrow(40).Rotated(250));
}

} // namespace

Drawing Coin(double size)
{
    return Drawing(100, 100)
        .With(Disc(92, Color(0xdd840c), {kGold.rim, 3.5}), 0, -3)
        .With(Disc(90, Diagonal({0xfff6a8, 0xffd532, 0xffa81c}), {kGold.rim, 3}), 0, 3)
        .With(Disc(64, Diagonal({0xf29a10, 0xffc832}), {0xcf7a0a, 2.5}), 0, 3)
        .With(StarShape(48, 5, 0.52, Vertical({0xfffbd0, 0xffe25a}), {0xcf7a0a, 2.2}), 0, 2.5)
        .With(Shine("M16 36Q23 17 42 11"))
        .Fit(size);
}

Drawing CoinPile(double size, int coins)
{
    // From the front of the heap to its back.
    constexpr std::array<Point, 15> kHeap{{{0, 0},
                                           {-27, 7},
                                           {27, 7},
                                           {-14, 26},
                                           {15, 27},
                                           {0, 46},
                                           {-52, 4},
                                           {52, 4},
                                           {-40, 28},
                                           {41, 29},
                                           {-27, 49},
                                           {28, 50},
                                           {-13, 68},
                                           {15, 69},
                                           {0, 86}}};
    // Zero or negative amounts still draw one coin, and more than 15 draw the full heap.
    const auto count = static_cast<std::size_t>(std::clamp<int>(coins, 1, kHeap.size()));
    Point extent;
    for (std::size_t i = 0; i < count; ++i) {
        // The heap's x runs to both sides of the middle, hence the absolute value; its y only goes
        // up from 0.
        extent = {std::max(extent.x, std::abs(kHeap[i].x)), std::max(extent.y, kHeap[i].y)};
    }
    // The extra 50 is one coin's width, half of it on each side. Six coins reach 27 sideways and
    // 46 up, which gives a canvas of 104 by 96.
    Drawing pile(2 * extent.x + 50, extent.y + 50);
    // Counts down so that the back coins are drawn first and the front ones overlap them. Testing
    // before the decrement lets the unsigned index stop after 0.
    for (std::size_t i = count; i-- > 0;) {
        pile.Put(pile.Width() / 2 + kHeap[i].x, 25 + kHeap[i].y,
                 Coin(50).Rotated(50 * Scatter(static_cast<int>(i)) - 25));
    }
    return pile.With(Sparkle(26), 14, extent.y / 2 + 10).Fit(size);
}

Drawing CoinBag(double size)
{
    // The neck goes first, so that the body and the red band cover its lower edge.
    return Stack({Piece("M39 32L28 9Q40 14 50 6Q60 14 72 9L61 32Z", kWood),
                  Piece("M39 31Q8 52 13 78Q17 95 50 95Q83 95 87 78Q92 52 61 31Z", kWood), Shine("M32 47Q22 57 21 70")})
        .At(50, 69, Box(34, 10, 5, kRed, {kRed.rim, 2.5}))
        .At(50, 34, Coin(42))
        .Fit(size);
}

Drawing Diamond(double size, const Tone& tone)
{
    // The facets share the corners of this outline, so a change here must be made in their paths
    // too. The right-hand facet is the darkest, as if lit from the left, and the outline is drawn
    // again last to cover the facets' edges.
    const char* const outline = "M26 16H74L95 41L50 91L5 41Z";
    return Stack({Path(100, 100, outline, tone),
                  Path(100, 100, "M26 16L32 41H5ZM50 16L68 41H32Z", tone.light.Lighter(0.6)),
                  Path(100, 100, "M32 41H68L50 91Z", Vertical({tone.light.Lighter(0.2), tone.dark})),
                  Path(100, 100, "M68 41H95L50 91Z", tone.dark.Mixed(tone.rim, 0.3)),
                  Line("M5 41H95M26 16L32 41L50 91L68 41L74 16M32 41L50 16L68 41", kWhite.Alpha(0.55), 1.5),
                  Line(outline, tone.rim, 4)})
        .At(29, 72, Sparkle(30))
        .Fit(size);
}

Drawing Heart(double size)
{
    return Path(100, 100, "M50 27C60 4 95 9 95 39C95 62 68 80 50 92C32 80 5 62 5 39C5 9 40 4 50 27Z",
                Spherical({0xff6a7c, 0xee1f4c, 0x8c1030}), {kRed.rim, 4})
        .With(Shine("M16 38Q17 23 31 22", 6))
        .Fit(size);
}

Drawing EndlessHeart(double size)
{
    const char* const infinity = "M50 49C40 33 26 37 26 49C26 61 40 65 50 49C60 33 74 37 74 49C74 61 60 65 50 49Z";
    // The heart is built at 100 to match the path's coordinates, and only the finished picture is
    // fitted.
    return Heart(100).With(OutlinedLine(infinity, {kWhite, kWhite, kRed.rim}, 6.5)).Fit(size);
}

Drawing Star(double size, const Tone& tone)
{
    Drawing star = StarShape(100, 5, 0.54, tone.rim, {tone.rim, 14})
                       .With(StarShape(93, 5, 0.54, tone, {tone.light.Mixed(tone.dark, 0.4), 7}));
    // The triangle runs from the centre to the tip and to the notch on one side, which is half of
    // a point. Five turns of 72 degrees light the same half of every point and make the star look
    // folded.
    const Drawing facet = Polygon(100, 100, {{50, 50}, {50, 94}, {36, 69}}, kWhite.Alpha(0.35));
    for (int point = 0; point < 5; ++point) {
        star = star.With(facet.Rotated(72 * point));
    }
    // A star with a point at the top reaches a full radius up but only about 0.81 of it down.
    // Lowering it by 4 evens out the space above and below.
    return Drawing(100, 100).With(star.With(Halo(44, tone.light.Lighter(0.3))), 0, -4).Fit(size);
}

// Uses the proportions, stroke widths and offset of `Star`, so that a won star covers its empty
// place exactly. Keep the two in step.
Drawing EmptyStar(double size)
{
    const Drawing hollow = StarShape(100, 5, 0.54, kNight.rim, {kNight.rim, 14})
                               .With(StarShape(93, 5, 0.54, Color(0x5d4c9c), {0x5d4c9c, 7}));
    return Drawing(100, 100).With(hollow, 0, -4).Fit(size);
}

Drawing RedEnvelope(double size)
{
    constexpr Tone kPaper{0xff5a4a, 0xd81e2c, 0x84101e};
    // `On` centres the sheet on the square canvas that the paths assume. Its left edge is then at
    // (100 - 72) / 2 = 14, and half the rim of 3 gives the 15.5 where the flap starts; likewise 3
    // + 1.5 = 4.5 at the top. The flap comes after the thin gold frame to cover its upper part.
    return Box(72, 94, 10, kPaper, {kPaper.rim, 3})
        .On(100, 100)
        .With(Box(60, 82, 6, kClear, {kGold.light.Alpha(0.6), 1.5}))
        .With(Piece("M15.5 14Q15.5 4.5 25 4.5H75Q84.5 4.5 84.5 14V32Q50 54 15.5 32Z", {0xff8a70, 0xf53c3c, kPaper.rim}))
        .At(50, 55, Disc(36, Spherical(kGold), {kGold.rim, 2.5}).With(Text("¥", 26, Flat(0xc4201e))))
        .With(Shine("M23 24V15Q23 12 27 12H38", 3))
        .Fit(size);
}

Drawing Cash(double size)
{
    constexpr Tone kPaper{0xffb0b4, 0xf8607a, 0x961c3c};
    const Drawing note = Box(86, 50, 6, kPaper, {kPaper.rim, 3})
                             .With(Box(73, 37, 3, kClear, {kWhite.Alpha(0.75), 2}))
                             .With(Disc(31, kCream).With(Text("¥", 26, Flat(0xd82a50))));
    // The same note is used twice at different angles, the later one lying on top.
    return Drawing(100, 100).With(note.Rotated(-24), 0, 8).With(note.Rotated(-6), 2, -10).Fit(size);
}

Drawing Padlock(double size, const Tone& tone)
{
    // The shackle comes first because its ends must vanish behind the body: they reach down to 48
    // in path terms, and the body begins at 41.
    return OutlinedLine("M31 48V32A19 19 0 0 1 69 32V48", kGrey, 9)
        .At(50, 32, Box(72, 54, 13, tone, {tone.rim, 4}))
        .With(Path(100, 100, "M50 56A7 7 0 0 1 54 69L56 81H44L46 69A7 7 0 0 1 50 56Z", tone.rim))
        .With(Shine("M23 62V56Q23 50 30 50"))
        .Fit(size);
}

Drawing CheckMark(double size)
{
    const char* const tick = "M18 52L41 76L83 24";
    // Each stroke is 7 narrower than the one below, which leaves borders of 3.5: white outside,
    // then dark green.
    return Stack({Line(tick, kWhite, 31), Line(tick, kGreen.rim, 24), Line(tick, 0x6fd82a, 17), Shine("M42 69L80 23")})
        .Fit(size);
}

Drawing VideoIcon(double size)
{
    return Box(92, 72, 18, Vertical({kWhite, 0xdfe8ff}), {kInk, 5})
        .On(100, 100)
        .With(Piece("M39 32L68 50L39 68Z", kRed, 4))
        .Fit(size);
}

Drawing WateringCan(double size)
{
    // Handle and spout are drawn before the body, which hides where they join it. The dark oval
    // sits on the body's top edge, at 34 in path terms, as the opening.
    return Stack({OutlinedLine("M72 42Q96 38 91 60Q88 74 76 75", kTeal, 6), Piece("M36 80L13 42L21 37L38 58Z", kTeal),
                  Piece("M4 42L12 24L29 33Z", kGold), Piece("M36 34H74L80 84Q55 94 30 84Z", kTeal),
                  Shine("M42 47L39 77")})
        .At(55, 66, Oval(42, 13, kTeal.rim, {kTeal.dark, 3}))
        .At(58, 36, Emoji("droplet", 30))
        .Fit(size);
}

Drawing SeedPacket(double size)
{
    // The turn comes after all the parts are in place, so the label and the flower tilt with the
    // packet.
    return Box(70, 90, 7, kCream, {kWood.rim, 3})
        .On(100, 100)
        .At(50, 85, Box(70, 20, 6, kGreen, {kGreen.rim, 3}))
        .At(50, 41, Emoji("sunflower", 58))
        .Rotated(-7)
        .Fit(size);
}

// Items that are drawings of their own are passed `size` directly; the composed ones are laid out
// on the canvas of 100 and then fitted. An unknown id gives a drawing that carries a failure
// message, not an exception.
Drawing Booster(int id, double size)
{
    const Drawing canvas(100, 100);
    switch (id) {
    case 1: return canvas.At(62, 40, Bomb(76)).At(33, 64, Butterfly(62).Rotated(-22)).Fit(size);
    case 2: return ThornBall(size);
    case 3: return canvas.At(50, 41, RainbowBall(86)).At(50, 80, Crown().Fit(52)).Fit(size);
    case 4: return Wand().Fit(size);
    case 5: return canvas.With(Rocket(100).Rotated(40), -3, 3).At(76, 24, Badge(44, kViolet, "?")).Fit(size);
    case 6: return Reshuffle().Fit(size);
    case 7: return FreeSwap().Fit(size);
    case 8: return Bomb(100, kNight).At(72, 28, Emoji("snowflake", 54)).Fit(size);
    case 9: return Emoji("firecracker", size);
    case 10: return CoinPile(size);
    case 11: return Diamond(size);
    default: return Drawing::Failure("there is no item " + std::to_string(id));
    }
}

Drawing Counted(const Drawing& icon, const std::string& amount)
{
    // The text is 0.32 of the icon's height but at least 16: an icon of 80 gets 25.6, one of 40
    // gets 16 and not 12.8. `Within` then holds the label to the icon's own width and height.
    const Drawing label = Text(amount, std::max(16.0, icon.Height() * 0.32)).Within(icon.Width(), icon.Height());
    // Subtracting half the label's width lines up the right edges. At 0.4 of its height above the
    // bottom, the label hangs a tenth of its height below the icon.
    return icon.At(icon.Width() - label.Width() / 2, label.Height() * 0.4, label);
}

Drawing Container::Closed() const
{
    // No offset is needed, because both parts were drawn in their closed position on equal
    // canvases.
    return base.With(lid);
}

Drawing Container::Opened() const
{
    // All distances are shares of the width, so the opened picture looks alike at every size.
    const double size = base.Width();
    // `Over` puts the lid behind the base, shrunk, tilted and raised by 9% of the width. The glow
    // and the sparkles come last, in front of both.
    return base.Over(lid.Scaled(0.92).Rotated(-16), -size * 0.02, size * 0.09)
        .With(Halo(size * 0.8).Scaled(1, 0.6), 0, size * 0.02)
        .With(Sparkles(size * 0.8, size * 0.5, 4), 0, size * 0.18);
}

Container Chest(double size, const Tone& body, const Tone& trim)
{
    // The order makes the coins seem to lie inside: first the dark inner wall, then the coins,
    // then the front, which hides their lower halves. They show above the front only when the lid
    // is thrown back.
    const Drawing base = Drawing(100, 100)
                             .At(50, 52, Box(76, 14, 5, body.rim))
                             .At(34, 52, Coin(22))
                             .At(66, 52, Coin(22))
                             .At(50, 54, Coin(24))
                             .With(Piece("M11 50H89L85 86Q85 91 79 91H21Q15 91 15 86Z", body, 2.5))
                             .With(Line("M14 66H86M15 78H85", body.rim.Alpha(0.35), 1.5))
                             .With(Piece("M21 50H31L32 91H23ZM69 50H79L77 91H68Z", trim, 2))
                             .At(50, 47, Box(84, 9, 3, trim, {trim.rim, 2}));
    // The clasp reaches down to 65 in path terms, well below the lid's edge at 48, so on a closed
    // chest it hangs over the front.
    const Drawing lid = Stack({Piece("M10 48Q9 18 32 18H68Q91 18 90 48Z", body, 2.5),
                               Line("M13 35H87", body.rim.Alpha(0.35), 1.5), Shine("M39 25H61", 3.5),
                               Piece("M20 48Q19 22 27 17H36Q30 26 31 48ZM80 48Q81 22 73 17H64Q70 26 69 48Z", trim, 2)})
                            .At(50, 54, Box(86, 9, 3, trim, {trim.rim, 2}))
                            .With(Piece("M40 40H60V57L50 65L40 57Z", trim, 2))
                            .At(50, 49, Disc(11, Spherical(kRed), {trim.rim, 1.5}));
    // Base and lid are fitted separately but to the same size from the same canvas, so they still
    // meet.
    return {base.Fit(size), lid.Fit(size)};
}

Container GiftBox(double size, const Tone& paper, const Tone& ribbon)
{
    const Drawing base = Drawing(100, 100)
                             .At(50, 31, Box(70, 52, 6, paper, {paper.rim, 2.5}))
                             .At(50, 51, Box(66, 10, 3, paper.rim.Alpha(0.35)))
                             .At(50, 31, Box(18, 52, 1, ribbon, {ribbon.rim, 2}))
                             .With(Shine("M22 60V84", 3));
    // The loop starts and ends at x = 50, the middle of the canvas, so its mirror image meets it
    // there. The small box added later as a knot hides the joint.
    const Drawing loop = Piece("M50 31C38 2 14 6 21 22Q26 33 50 31Z", ribbon, 2.5)
                             .With(Path(100, 100, "M46 29Q34 14 29 20Q31 27 46 29Z", ribbon.rim.Alpha(0.55)));
    const Drawing lid = loop.With(loop.Flipped())
                            .At(50, 60,
                                Box(84, 21, 6, Vertical({paper.light.Lighter(0.2), paper.light.Mixed(paper.dark, 0.7)}),
                                    {paper.rim, 2.5}))
                            .At(50, 60, Box(21, 21, 1, ribbon, {ribbon.rim, 2}))
                            .At(50, 72, Box(17, 13, 6, ribbon, {ribbon.rim, 2}))
                            .With(Shine("M16 35H32", 3));
    return {base.Fit(size), lid.Fit(size)};
}

Container Egg(double size, const Tone& tone)
{
    // Works on a canvas of 200, so the positions here are twice as fine as in the other pictures.
    const Drawing shape = Path(200, 200,
                               "M100 6C144 6 174 78 174 122C174 168 142 194 100 194C58 194 26 168 26 122"
                               "C26 78 56 6 100 6Z",
                               Spherical(tone), {tone.rim, 5});
    const Drawing egg = shape.At(70, 62, Disc(30, kWhite.Alpha(0.7)))
                            .At(128, 46, Disc(22, kWhite.Alpha(0.7)))
                            .At(136, 100, Disc(26, kWhite.Alpha(0.7)))
                            .At(88, 142, Disc(20, kWhite.Alpha(0.7)));
    const std::string crack = "M0 100L40 100L60 84L80 106L100 84L120 106L140 84L160 100L200 100";
    // One finished egg is cut twice along the same zigzag, the base keeping what lies below it and
    // the lid what lies above. Spots and shading therefore run on across the crack when the egg is
    // closed.
    return {egg.Masked(Path(200, 200, crack + "V200H0Z", kWhite)).Fit(size),
            egg.Masked(Path(200, 200, crack + "v2V0H0v102Z", kWhite)).Fit(size)};
}

} // namespace art
