// What a board is built of: tiles, the outline, walls, transports and conveyors, and the board's own effects.

#include "kit/Kit.h"

#include <fmt/format.h>

namespace art {
namespace {

/// Pieces that belong to one side of a cell lie on a canvas of this size, centred on the cell.
constexpr double kCanvas = 100;
// The distance from one cell to the next, on the small board and, below, on the large one. Tiles,
// edges, walls and undersides are derived from it.
constexpr double kSmallPitch = 67;
constexpr double kLargePitch = 77;

/// Strokes SVG path data, given from the canvas's centre, once for each pen.
Drawing Traced(const std::string& path, const std::vector<Stroke>& pens)
{
    // Pens are laid down in the order given, so the widest must come first or it would hide the
    // others.
    std::string strokes;
    for (const Stroke& pen : pens) {
        // A thin inner line runs on a little, to hide the seam where two pieces overlap.
        const bool runsOn = !strokes.empty() && pen.width < 10;
        // A square cap adds half the pen's width at both ends. The bands of EdgeFrames, with pens
        // 9 and 6, let the inner line run on by 3; the belts' pens are all 10 or wider and end
        // flush.
        strokes += fmt::format(R"(<path d="{}" fill="none" stroke="{}" stroke-width="{}" stroke-linecap="{}"/>)", path,
                               pen.color.Css(), pen.width, runsOn ? "square" : "butt");
    }
    // Moves the origin to the middle of the canvas. Path data keeps SVG's direction, so negative y
    // is up here, whereas positive offsets in With go up.
    return Svg(kCanvas, kCanvas,
               fmt::format(R"svg(<g transform="translate({0} {0})">{1}</g>)svg", kCanvas / 2, strokes));
}

/// Neighbours overlap by a point, which draws the grid.
Drawing Tile(double pitch, Color face)
{
    // At pitch 77 the dark square is 78 and the face 73, so 4 units of dark show between two
    // neighbouring faces.
    return Box(pitch + 1, pitch + 1, 0, kNight.dark).With(Box(pitch - 4, pitch - 4, 10, face));
}

/// The top edge, its left end, and the two kinds of top-left corner. Each overlaps the next.
std::vector<AtlasFrame> EdgeFrames(double pitch)
{
    const auto band = [](const std::string& path) { return Traced(path, {{0xb9772e, 9}, {0xffeab0, 6}}); };
    // For pitch 77: half is 38.5, the outside line runs at -41, just beyond the cell, the inside
    // line at -38, just within it, and the straight part reaches 27.5 to either side of the
    // middle.
    const double half = pitch / 2;
    const double outside = -(half + 2.5);
    const double inside = -(half - 0.5);
    const double straight = half - 11;
    const auto corner = [&](double line) {
        // Comes up the left side, rounds the corner over 7 units and leaves along the top. With
        // the outside line at pitch 77 it starts at (-41, -21.5) and ends at (-21.5, -41), so it
        // overlaps the straight edge, which starts at -27.5, by 6.
        return band(fmt::format("M{0} {1}V{2}Q{0} {0} {2} {0}H{1}", line, 6 - straight, line + 7));
    };
    // The left end runs from -41.5 to -22.5 at pitch 77, which is 5 into the straight edge.
    // Changing one end point means checking the piece it meets.
    return {{"ui_Edge_1.png", band(fmt::format("M{} {}H{}", -straight, outside, straight))},
            {"ui_Edge_2.png", band(fmt::format("M{} {}H{}", -half - 3, outside, 5 - straight))},
            {"ui_Edge_3.png", corner(inside)},
            {"ui_Edge_4.png", corner(outside)}};
}

Drawing Wall(double pitch)
{
    const Drawing bolt = Disc(6, kGold.light, {kGold.rim, 1});
    const Drawing bar =
        Box(pitch + 2, 12, 5, kWood, {kWood.rim, 2}).With(bolt, 9 - pitch / 2).With(bolt, pitch / 2 - 9);
    // The offset is negative, so the bar lies along the bottom of the cell, centred 1 unit beyond
    // its border.
    return Drawing(kCanvas, kCanvas).With(bar, 0, -pitch / 2 - 1);
}

/// A glowing ring seen from the side, at the top (1) or the bottom (-1) of a cell.
Drawing Gate(const Tone& tone, double side, double half)
{
    // A shaft of light that fades from clear to three quarters opaque; the flip below turns the
    // fade round for a gate at the top.
    const Drawing light = Box(half * 1.6, 26, 4, Vertical({tone.light.Alpha(0), tone.light.Alpha(0.75)}));
    // The extra 20 in height is needed by the ring: at a half of 45 it reaches beyond 53, while
    // kCanvas alone ends 50 from the middle. The light is 26 high and is moved 13 inwards, so that
    // it ends at the ring's centre line.
    return Drawing(kCanvas, kCanvas + 20)
        .With(light.Scaled(1, -side), 0, side * (half - 13))
        .With(Oval(half * 1.9, 17, tone, {kWhite, 2.5}).With(Oval(half * 1.4, 6, tone.rim)), 0, side * half);
}

void Cells(Book& out)
{
    // The same three pictures for both boards; the small one has Mini_ in its names, as in
    // Game_Grid_Mini_1.png.
    for (const auto& [size, pitch] : {std::pair{"", kLargePitch}, {"Mini_", kSmallPitch}}) {
        out.Picture(fmt::format("GameLayer/Game_Grid_{}1.png", size), Tile(pitch, 0x54459e));
        out.Picture(fmt::format("GameLayer/Game_Grid_{}2.png", size), Tile(pitch, 0x3d2f80));
        out.Picture(fmt::format("GameLayer/Game_Grid_{}Paddle_1.png", size), Wall(pitch));
    }
    // Both atlases hold the same four frame names, so it is the plist that decides which pitch is
    // meant.
    out.Atlas("GameEdge.plist", EdgeFrames(kLargePitch));
    out.Atlas("GameSmallEdge.plist", EdgeFrames(kSmallPitch));
    out.Picture("GameLayer/Blank_Empty.png", Drawing(72, 72));
    out.Picture("GameLayer/ui_SpecialPlay_Fly_To.png", Gate(kTeal, 1, 42));
    out.Picture("GameLayer/ui_SpecialPlay_Fly_From.png", Gate(kPink, -1, 45));
    // Only the editor shows the ends of a hidden transport.
    out.Picture("GameLayer/ui_SpecialPlay_Fly_To_Nosee.png", Gate(kGrey, 1, 42));
    out.Picture("GameLayer/ui_SpecialPlay_Fly_From_Nosee.png", Gate(kGrey, -1, 45));
}

Drawing Belt(const std::string& path)
{
    // The widths leave a rim of 2 and then a light line of 3.5 on both sides of the dark bed.
    return Traced(path, {{kTeal.rim, 58}, {kTeal.light, 54}, {0x0f5468, 47}});
}

void Conveyors(Book& out)
{
    const auto light = [&](int piece, const Drawing& belt) {
        out.Picture(Numbered("GameLayer/Special/Conveyor_Light_%d.png", piece), belt);
    };
    for (int piece = 1; piece <= 3; ++piece) {
        // Pieces 1, 2 and 3 are one straight belt with the sparkles at -14, 0 and 14. The belt
        // runs from -39 to 39, a little more than the large pitch, so neighbours overlap.
        const double side = (piece - 2) * 14;
        light(piece, Belt("M0 -39V39").With(Sparkle(12, kTeal.light), side, 33).With(Sparkle(9), -side, -33));
    }
    // One curve gives the four bends: as drawn it joins below and right, and the mirrored copies
    // join below and left, above and right, above and left.
    const Drawing belowRight = Belt("M0 39V26Q0 0 26 0H39");
    light(4, belowRight);
    light(5, belowRight.Scaled(-1, 1));
    light(6, belowRight.Scaled(1, -1));
    light(7, belowRight.Scaled(-1, -1));
    light(8, Disc(70, 0x0f5468, {kTeal.light, 4}).With(StarShape(56, 8, 0.6, kTeal.dark)));
    out.Picture("GameLayer/Special/Conveyor_Portal.png", Gate(kViolet, -1, 35));
    out.Picture("GameLayer/Special/ConveyorIsland.png",
                Box(60, 60, 18, Vertical({{0x3fd0d0, 0.75}, {0x1490a8, 0.75}}), {0xd6fffa, 2}));
}

/// Hanging rock under a cell; the ends of a strip taper.
Drawing Underside(double pitch, int piece, const Tone& rock)
{
    // Piece 1 tapers on the left, 5 on the right, 6 on both sides, and 2 to 4 run through from
    // border to border. The lowest point moves a tenth of the pitch to the right with the piece
    // number, so neighbours look different.
    const double left = piece == 1 || piece == 6 ? 14 : 0;
    const double right = piece >= 5 ? pitch - 14 : pitch;
    const double tip = pitch * (0.25 + 0.1 * piece);
    return Polygon(pitch, 40, {{0, 40}, {pitch, 40}, {right, 18}, {tip + 8, 12}, {tip, 0}, {tip - 12, 14}, {left, 18}},
                   Vertical({rock.dark, rock.rim}));
}

Drawing Planks(double length, double width, const Tone& tone)
{
    Drawing planks = Box(length, width, 4, tone, {tone.rim, 2});
    // Seams at every 10 units, stopping short of the end: 10, 20 and 30 for a length of 40. Put
    // changes the drawing in place, unlike With, whose result has to be kept.
    for (double x = 10; x < length - 4; x += 10) {
        planks.Put(x, width / 2, Box(1.5, width - 4, 0, tone.rim));
    }
    // The square canvas makes room for the turn: 50 by 30 planks span about 57 once they lie at 45
    // degrees, and the canvas is 58.
    return planks.On(length + 8, length + 8).Rotated(-45);
}

void ShadowsAndBridges(Book& out)
{
    const std::pair<std::string, Tone> kFolders[] = {{"Map/map1", kWood}, {"Map/map2", kOrange}, {"Map/map3", kTeal},
                                                     {"Map/map4", kGrey}, {"Map/map5", kPink},   {"Star/map", kViolet}};
    for (const auto& [folder, tone] : kFolders) {
        for (int piece = 1; piece <= 6; ++piece) {
            out.Picture(Numbered(folder + "/Game_Grid_Shadow_%d.png", piece), Underside(kLargePitch, piece, tone));
            out.Picture(Numbered(folder + "/Game_Grid_SmallShadow_%d.png", piece), Underside(kSmallPitch, piece, tone));
        }
        out.Picture(folder + "/Game_Grid_Bridge.png", Planks(40, 18, tone));
        // Six folders share this code, but the wide planks have a different file name in Star/map.
        out.Picture(folder + (folder == "Star/map" ? "/Game_Grid_Tube_Big.png" : "/Game_Grid_Bridge2.png"),
                    Planks(50, 30, tone));
    }
}

void SwapsAndNotices(Book& out)
{
    const Drawing ring = Box(72, 72, 16, kSunlight.Alpha(0.14), {kWhite, 4}).Glow(kSunlight, 6);
    out.Animation("GameLayer/actions/EdgeFX.ExportJson", 80, 80, {Loop(0.9, {Track(ring).Pulse(0.05, 0.9)})});

    // One half of the swap. Side 1 flies from left to right at height 24, side -1 from right to
    // left at height -4, so the two streaks pass each other.
    const auto streak = [](double side) {
        return Track(Beam(90, 22))
            .At(0, 10 + side * 14)
            .Additive()
            .Fly(-30 * side, 0, 30 * side, 0, 0, 0.25)
            .FadeOut(0.12);
    };
    out.Animation("GameLayer/actions/ElementSwap.ExportJson", 140, 80, {Once(0.35, {streak(1), streak(-1)})});
    out.Particles("GameLayer/actions/tx_jh_lz.plist", Sparkle(32, kSunlight),
                  {.maxParticles = 10, .duration = 0.1, .life = {0.4, 0.1}, .speed = {110, 40}});
    out.Particles("GameLayer/actions/rq_sg_xx.plist", Sparkle(32), kGlitter);

    out.Picture("game_words_zidi.png", Board(480, 150));
    // The words are part of the picture, so changing them means drawing it again.
    out.Picture("GameLayer/game_words_no_more_matchs.png",
                Column({Text("No more matches!", 40, kGoldText), Text("Shuffling...", 26, kBrownText)}, 0));
    out.Picture("GameLayer/Game_ShowScore.png", Card(110, 120, kViolet));
    out.Picture("GameLayer/GameLayer_LineStripe.png", Beam(160, 40, kWhite));
    out.Font("GameLayer/Game_BlastScore.fnt", 28, kGoldText);
    out.Picture("Star/StarryNight_GameLayer_Bg.png", Skyscape(640, 960, Daytime::Night));
}

void BigIce(Book& out)
{
    constexpr Color kFrost{0xcdf3ff};
    Drawing cold(600, 600);
    Drawing spikes(420, 420);
    // Ten steps of 36 degrees fill the circle, and an even number lets long and short spikes
    // alternate all the way round.
    for (int i = 0; i < 10; ++i) {
        const Point at = Polar(170, 36 * i);
        // A halo of 250 centred 170 out reaches 295, just inside the 300 that the canvas has to
        // each side.
        cold = cold.With(Halo(250, kFrost), at.x, at.y);
        const double length = i % 2 ? 140 : 200;
        const Drawing spike = Polygon(56, length, {{28, 0}, {56, length * 0.6}, {28, length}, {0, length * 0.6}},
                                      Horizontal({kWhite, kBlue.light, kBlue.dark}), {kWhite, 2});
        // Raising the spike by half its length puts its foot on the centre, so turning the canvas
        // fans the spikes out from there. The longest reaches 200 of the 210 available.
        spikes = spikes.With(Drawing(420, 420).With(spike, 0, length / 2).Rotated(36 * i));
    }
    out.Picture("GameLayer/BigIce_ColdAir.png", cold.With(Sparkles(480, 480, 14)));
    out.Picture("GameLayer/BigIce_Circle.png",
                Disc(640, Radial({kClear, kClear, kFrost.Alpha(0.3), kFrost}), {kWhite, 6}));
    // The halo goes on last, to cover the point where the spikes meet.
    out.Picture("GameLayer/BigIce_ICE.png", spikes.With(Halo(200, kWhite)));
}

// This list is how the file hands over its recipes; a function left out of it is not reached from
// elsewhere.
const Recipes kRecipes{Cells, Conveyors, ShadowsAndBridges, SwapsAndNotices, BigIce};

} // namespace
} // namespace art
