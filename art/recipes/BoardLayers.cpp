// The layers that stay in a cell, the slime on elements, statues, and how layers break.

#include "kit/Kit.h"

namespace art {
namespace {

constexpr double kCell = 74;
// These tones are shared by the layers and by the debris in Breaks, so a change here keeps a layer
// and its fragments alike.
constexpr Tone kIce{0xf0fcff, 0x8fd8f8, 0x4a9fd8};
constexpr Tone kSand{0xf3d9a0, 0xd6ab66, 0x96692c};
constexpr Tone kSlime{0xc8ff5a, 0x62d01c, 0x2c7a10};
constexpr Tone kMilkChocolate{0xc98a58, 0x96582e, 0x54290f};

/// The bar darkens, and shows one more square, with every layer.
Drawing Chocolate(int layers)
{
    constexpr Tone kBars[] = {
        {0xfff4dc, 0xe8cc9c, 0x9c7444}, {0xe6ac68, 0xc07e3a, 0x744214}, kMilkChocolate, {0x80503a, 0x4e2a1a, 0x26120a}};
    // The count is used as an index here and for the faces below, so it must be from 1 to 4;
    // anything else reads outside the arrays.
    const Tone& tone = kBars[layers - 1];
    const auto square = [&](double width, double height) {
        return Box(width, height, 6, tone, {tone.rim.Alpha(0.55), 2})
            .With(Box(width - 12, 4, 2, kWhite.Alpha(0.4)), 0, height / 2 - 7);
    };
    const Drawing small = square(30, 30);
    const Drawing wide = square(62, 30);
    // Two small squares with a gap of 2 are as wide as one wide bar, 30 + 2 + 30 = 62, so the rows
    // line up. Three layers, for example, give one wide bar and two small squares in milk
    // chocolate.
    const Drawing faces[] = {square(60, 60), Column({wide, wide}, 2), Column({wide, Row({small, small}, 2)}, 2),
                             Grid({small, small, small, small}, 2, 2)};
    return Box(kCell, kCell, 10, tone.dark, {tone.rim, 3}).With(faces[layers - 1]);
}

Drawing Ice(int layers)
{
    const Drawing glints = Path(kCell, kCell, "M9 28L28 9M9 40L15 34M48 66L66 48", kClear, {kWhite.Alpha(0.9), 3});
    // A single layer is see-through, so that what lies in the cell still shows; the second is
    // drawn in solid colours with a heavier border.
    if (layers == 1) {
        return Box(kCell, kCell, 9, Diagonal({{0xb8f0ff, 0.85}, {0x58c4ff, 0.7}}), {kIce.light, 2}).With(glints);
    }
    Drawing block = Box(kCell, kCell, 9, Diagonal({kWhite, kIce.dark, 0x58b4f0}), {kWhite, 6}).With(glints);
    for (int corner = 0; corner < 4; ++corner) {
        // The stars sit on the diagonals, about 26 from the middle both ways, so with a size of 20
        // they just stay within the cell.
        const Point at = Polar(37, 45 + 90 * corner);
        block = block.With(StarShape(20, 6, 0.5, kWhite, {kIce.rim, 1}), at.x, at.y);
    }
    return block;
}

Drawing Chain(double degrees, const Tone& metal)
{
    // Before the turn the chain is about 93 long, more than a cell, so it is built on a wider
    // canvas and brought back to cell size once it lies on the diagonal.
    Drawing chain(96, 96);
    for (int link = -3; link <= 3; ++link) {
        // Odd links are narrow bars, seen from the side, and even ones are open rings. For
        // negative odd numbers the remainder is -1, which still counts as true, so the pattern is
        // the same on both sides of the middle.
        const Drawing shape =
            link % 2 ? Box(18, 6, 3, metal, {metal.rim, 1.5})
                     : Box(19, 13, 6, kClear, {metal.rim, 5}).With(Box(17, 11, 5, kClear, {metal.light, 2.5}));
        chain = chain.With(shape, link * 12.5);
    }
    return chain.Rotated(degrees).On(kCell, kCell);
}

Drawing Lock(int layers)
{
    const Tone& metal = layers == 1 ? kGrey : kGold;
    const Drawing frame = Box(kCell, kCell, 9, kClear, {metal.rim, 5}).With(Box(72, 72, 8, kClear, {metal.light, 2.5}));
    // One layer has a single grey chain; otherwise a second one crosses it and the metal is gold.
    const Drawing chains = layers == 1 ? Chain(-45, metal) : Chain(-45, metal).With(Chain(45, metal));
    return frame.With(chains).With(Padlock(28, metal), -21, -21);
}

Drawing Honeycomb(int layers)
{
    const Tone& wax = layers == 1 ? kGold : kOrange;
    // A star of three points whose inner corners lie as far out as the points has six equal
    // corners: a hexagon.
    const Drawing comb = StarShape(25, 3, 1, Vertical({wax.dark.Darker(0.15), wax.light}), {wax.rim.Alpha(0.7), 1.5});
    Drawing cover = Box(kCell, kCell, 12, wax.light, {wax.rim, 3}).With(comb);
    for (int i = 0; i < 6; ++i) {
        // Six cells at steps of 60 degrees surround the one already in the middle.
        const Point at = Polar(22, 30 + 60 * i);
        cover = cover.With(comb, at.x, at.y);
    }
    const Drawing bee = Emoji("honeybee", 34);
    // The number of bees shows the number of layers; the second is mirrored and placed in the
    // opposite corner.
    return layers == 1 ? cover.With(bee, 12, 12) : cover.With(bee, 14, 14).With(bee.Flipped(), -14, -13);
}

/// Sand, and paving laid over it.
Drawing StatueCover(int layers)
{
    // Two layers show the paving alone, since it hides the sand; once it is broken the sand is
    // what remains.
    if (layers == 2) {
        constexpr Tone kClay{0xcf8a62, 0xa85c3c, 0x64301c};
        return Box(kCell, kCell, 6, kClay, {kClay.rim, 2})
            .With(Path(kCell, kCell, "M2 25H72M2 49H72M37 2V25M19 25V49M55 25V49M37 49V72", kClear, {kClay.rim, 2}));
    }
    Drawing sand = Box(kCell, kCell, 6, kSand, {kSand.rim.Alpha(0.6), 2});
    for (int grain = 0; grain < 16; ++grain) {
        // 62 is the cell less a margin of 6 on both sides. The second argument of Scatter keeps
        // across and up independent, and the grain sizes go round through 2.5, 3.5 and 4.5.
        sand.Put(6 + 62 * Scatter(grain, 1), 6 + 62 * Scatter(grain, 2), Disc(2.5 + grain % 3, kSand.rim.Alpha(0.4)));
    }
    return sand;
}

Drawing Pillar(int layers)
{
    const Tone stone = layers == 1 ? Tone{0xf4f2fa, 0xaeb0c6, 0x50556e} : Tone{0x9aa0bc, 0x565c7c, 0x262a40};
    const Drawing slab = layers == 1 ? Box(68, 14, 4, stone, {stone.rim, 2}) : Box(72, 17, 4, kGold, {kGold.rim, 2});
    const Drawing pillar =
        Drawing(kCell, kCell)
            .With(Box(52, 56, 2, Horizontal({stone.dark, stone.light, stone.dark}), {stone.rim, 2}))
            .With(Path(kCell, kCell, "M23 16V58M37 16V58M51 16V58", kClear, {stone.rim.Alpha(0.4), 3}))
            .With(slab, 0, 28)
            .With(slab, 0, -28);
    // The crack marks the last layer, in addition to its paler stone and plain slabs.
    return layers == 1 ? pillar.With(Path(kCell, kCell, "M62 26L47 33L52 40L40 47", kClear, {stone.rim, 2})) : pillar;
}

/// See-through, so that the element's colour and shape still read.
Drawing Slime(int layers)
{
    const Color goo = kSlime.light.Alpha(0.12);
    // The slime hangs from the upper edge in drips, on a canvas of 82, larger than the cell.
    const Drawing cap = Path(82, 82,
                             "M5 22Q5 4 24 4H58Q77 4 77 22V34Q72 42 68 32Q66 20 59 21Q54 34 48 22Q40 14 32 22"
                             "Q27 40 21 26Q15 18 13 30Q9 38 5 30Z",
                             kSlime, {kSlime.rim, 2});
    const Drawing blob =
        Box(76, 76, 20, goo, {kSlime.dark, 3}).On(82, 82).With(cap).With(Oval(18, 5, kWhite.Alpha(0.8)), -12, 31);
    // The second layer adds a heavy border and the same drips upside down, squashed to 0.6.
    // Lowered by 15, their edge comes to about 37 below the middle, as far as the first ones are
    // above it.
    return layers == 1
               ? blob
               : blob.With(Box(80, 80, 22, kClear, {kSlime.rim, 6})).With(cap.Rotated(180).Scaled(1, 0.6), 0, -15);
}

void Layers(Book& out)
{
    for (int layers = 1; layers <= 4; ++layers) {
        // Names mislead here: the numbered Snow pictures are chocolate, while Snow and DoubleSnow
        // further down are honeycomb.
        out.Picture(Numbered("GameLayer/ui_SpecialPlay_Snow_%d.png", layers), Chocolate(layers));
    }
    for (int layers = 1; layers <= 2; ++layers) {
        out.Picture(Numbered("GameLayer/ui_SpecialPlay_Ice_%d.png", layers), Ice(layers));
        out.Picture(Numbered("GameLayer/ui_GameLayer_Mai_%d.png", layers), StatueCover(layers));
        out.Picture(Numbered("GameLayer/Special/PillarStone_%d.png", layers), Pillar(layers));
        out.Picture(Numbered("GameEditor/PillarStone_%d.png", layers), Pillar(layers));
    }
    out.Picture("GameLayer/ui_SpecialPlay_Lock.png", Lock(1));
    out.Picture("GameLayer/ui_SpecialPlay_Lock_2.png", Lock(2));
    out.Picture("GameLayer/ui_SpecialPlay_Snow.png", Honeycomb(1));
    out.Picture("GameLayer/ui_SpecialPlay_DoubleSnow.png", Honeycomb(2));
    out.Picture("GameLayer/Special/SlimeOne.png", Slime(1));
    out.Picture("GameLayer/Special/SlimeTwo.png", Slime(2));
    out.Picture("GameEditor/SlimeOne.png", Slime(1));
    out.Picture("GameEditor/SlimeTwo.png", Slime(2));

    // One cube serves as the goal's icon and, at two sizes, as the piece that comes loose.
    const Drawing cube =
        Box(66, 66, 12, Diagonal({kWhite, kIce.dark, 0x58b4f0}), {kIce.rim, 3}).With(Emoji("snowflake", 46));
    out.Picture("ChooseItemLayer/IceGrass_CollectIcon.png", cube.On(80, 80));
    out.Picture("GameLayer/IceGrassOne_Piece.png", cube.Fit(42));
    out.Picture("GameLayer/IceGrassTwo_Piece.png", cube.Fit(52));
}

/// A gilded figure on a tablet that fills the statue's cells.
Drawing Statue(double width, double height, const char* figure, const Tone& tablet)
{
    const double size = width * 0.8;
    const Drawing plinth = Box(size, height * 0.1, 8, kGold, {kGold.rim, 3});
    // The larger of the two offsets keeps the plinth under the figure. For the tall owl, 168 by
    // 336, that is -83 rather than -121, where the stretched figure ends; for the square lion it
    // is -91 rather than -125, which would leave the tablet.
    return Box(width - 12, height - 12, 36, tablet, {kGold.dark, 9})
        .On(width, height)
        .With(Rays(width * 0.9), 0, height * 0.06)
        .With(plinth, 0, std::max(-height * 0.36, -size * 0.62))
        .With(Emoji(figure, size).Scaled(1, height > width ? 1.3 : 0.9).Recolored(kGold).Outlined(kGold.rim, 2), 0,
              height * 0.06);
}

void Statues(Book& out)
{
    out.Picture("GameLayer/Special/Statue_Owl.png", Statue(168, 336, "owl", kTeal));
    out.Picture("GameLayer/Special/Statue_Lion.png", Statue(252, 252, "lion", kRed));
    // The icons use a square tablet for the owl too, so both fill the same square when fitted to
    // 80.
    out.Picture("GameLayer/Special/Statue_Owl_Icon.png", Statue(252, 252, "owl", kTeal).Fit(80));
    out.Picture("GameLayer/Special/Statue_Lion_Icon.png", Statue(252, 252, "lion", kRed).Fit(80));
}

Movement Break(const Drawing& piece, const Drawing& crumb, Color dust)
{
    // Dust lies at the back, then the large pieces, then the crumbs, all within 0.6 seconds.
    return Once(0.6, {Smoke(80, dust.Alpha(0.8), 0.4), Shatter(piece, 7, 62), Burst(crumb, 6, 52, 0.4)});
}

Movement Break(const Tone& tone)
{
    // The plain case: splinters in two sizes and dust, all taken from one tone.
    return Break(Shard(24, tone), Shard(11, tone), tone.light);
}

/// The order is that of "PlayIndex" in SourceDes.xml.
void Breaks(Book& out)
{
    // Round drops in place of splinters, for honey, slime and the crumbs among the leaves.
    const auto drop = [](const Tone& tone, double size) { return Disc(size, Spherical(tone), {tone.rim, 1}); };
    // Counted from 0: chocolate, ice, chain, honey, sand, slime, leaves, grey stone, and last a
    // burst of sparkles without debris. Inserting one in the middle renumbers those after it.
    out.Animation("GameLayer/actions/BlockBreak.ExportJson", 120, 120,
                  {Break(kMilkChocolate), Break(Shard(26, kIce), Sparkle(20), kWhite),
                   Break(Box(19, 13, 6, kClear, {kGrey.light, 4}), Sparkle(18, kSunlight), kGrey.light),
                   Break(drop(kGold, 18), drop(kOrange, 9), kGold.light), Break(kSand),
                   Break(drop(kSlime, 18), drop(kSlime, 9), kSlime.light),
                   Break(Emoji("leaf-fluttering-in-wind", 28), drop(kGreen, 8), kGreen.light), Break(kGrey),
                   Once(0.5, {Flash(110), Shockwave(100), Burst(Sparkle(22, kSunlight), 8, 60)})});
}

const Recipes kRecipes{Layers, Statues, Breaks};

} // namespace
} // namespace art
