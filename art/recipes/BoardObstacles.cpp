// The obstacles that are hit by erases beside them. Their movements are numbered in AroundErase_Normal.xml.

#include "kit/Kit.h"

namespace art {
namespace {

// Draws the obstacles of a board cell and hands them to a Book as still pictures and as
// animations. A drawing function takes the obstacle's state and returns one figure; Resting,
// Changing and Leaving turn such figures into movements that stand on the same spot, so the state
// can change without the figure jumping. A movement is known by its place in the list given to
// Animation, so inserting or reordering one renumbers those after it. CrystalTable builds its list
// in a loop instead, on top of a table that is a separate picture.
constexpr double kCell = 78;
/// The colour that a leaf tree releases.
constexpr int kTreeColor = 2;

/// Rooted at the bottom of the cell, so that it sways and squashes from there.
Track Standing(const Drawing& figure)
{
    // The anchor is the middle of the figure's lower edge, and -78 / 2 = -39 puts it on the lower
    // edge of a cell whose middle is the origin.
    return Track(figure).Anchor(0.5, 0).At(0, -kCell / 2);
}

Movement Resting(const Drawing& figure)
{
    // The wobble's period equals the loop's length, so the last frame meets the first without a
    // jerk.
    return Loop(2.4, {Standing(figure).Wobble(2, 2.4)});
}

// Takes the figure as it looks after the change: the tree's step from no gems to one is
// Changing(LeafTree(1), leaf).
Movement Changing(const Drawing& figure, const Drawing& speck)
{
    return Once(0.45, {Standing(figure).Squash(0), Burst(speck, 6, 48, 0.4)});
}

Movement Leaving(const Drawing& figure, const Drawing& speck)
{
    // The smoke and the burst start at 0.2 and last 0.4, so they end exactly with the movement at
    // 0.6. Lengthen one and the movement's length must grow too.
    return Once(0.6, {Standing(figure).Shake(0, 0.25).Vanish(0.2), Smoke(100, kWhite, 0.4).Delayed(0.2),
                      Burst(speck, 8, 60, 0.4).Delayed(0.2)});
}

// Draws the tree with the first `ripe` boughs bearing gems and the others buds. For 2, boughs 0
// and 1 have gems and bough 2 a bud; 0 gives buds alone, and 3 fills the tree.
Drawing LeafTree(int ripe)
{
    constexpr Point kBoughs[] = {{25, 46}, {53, 46}, {39, 63}};
    Drawing tree = Drawing(kCell, kCell).With(Emoji("deciduous-tree", 76).Outlined(kGreen.rim, 1));
    for (int bough = 0; bough < 3; ++bough) {
        const Drawing bud = Disc(9, kPink.light, {kWhite, 1.5});
        tree.Put(kBoughs[bough].x, kBoughs[bough].y, bough < ripe ? Gem(kTreeColor, 26).Outlined(kWhite, 2) : bud);
    }
    return tree;
}

void LeafTrees(Book& out)
{
    const Drawing leaf = Emoji("leaf-fluttering-in-wind", 22);
    // Two hits add a gem each and settle into a resting loop. The third has no loop of its own:
    // the full tree flashes and shakes for 0.5, and the leaving movement follows it in the list.
    out.Animation("GameLayer/actions/LeafElementTree.ExportJson", kCell, kCell,
                  {Resting(LeafTree(0)), Changing(LeafTree(1), leaf), Resting(LeafTree(1)), Changing(LeafTree(2), leaf),
                   Resting(LeafTree(2)), Once(0.5, {Flash(120), Standing(LeafTree(3)).Shake(0, 0.5, 10)}),
                   Leaving(LeafTree(3), leaf)});
    out.Picture("GameEditor/LeafElementTree_1.png", LeafTree(0));
}

// The doorway is the one thing that differs between the house's states, so walls and roof stay
// still when one replaces another.
Drawing Birdhouse(const Drawing& doorway)
{
    // Stroked twice: 12 wide in the rim colour, then 8 wide on top, which leaves an edge of 2 on
    // both sides.
    const std::string roof = "M7 34L39 7L71 34";
    // Path data counts y down from the top, but At counts it up from the bottom. The floor at
    // height 8 therefore lies at 78 - 8 = 70 in path terms, just where the walls end.
    return Path(kCell, kCell, "M15 32L39 12L63 32V70H15Z", kCream, {kWood.rim, 2.5})
        .With(Path(kCell, kCell, roof, kClear, {kRed.rim, 12}))
        .With(Path(kCell, kCell, roof, kClear, {kRed.dark, 8}))
        .At(39, 8, Box(60, 8, 3, kWood, {kWood.rim, 2}))
        .At(39, 34, doorway);
}

void Birdhouses(Book& out)
{
    const Drawing bird = Emoji("bird", 72).Outlined(kWhite, 2).On(80, 80);
    const Drawing hole = Disc(32, kWood.rim.Darker(0.4), {kWood.dark, 3});
    const Drawing shut = Birdhouse(Disc(32, kWood, {kWood.rim, 2.5}).With(Disc(6, kGold.light), 7));
    // At 42 the bird is wider than the 32 of the hole, so it leans out over the edge.
    const Drawing peeking = Birdhouse(hole.With(bird.Fit(42)));
    const Drawing feather = Emoji("feather", 22);
    out.Animation("GameLayer/actions/BirdHouse.ExportJson", kCell, kCell,
                  {Resting(shut), Changing(peeking, Sparkle(16, kSunlight)), Resting(peeking),
                   Changing(Birdhouse(hole), feather), Leaving(Birdhouse(hole), feather)});

    // Anchored near one end, so that the wing flaps from the shoulder. A flap takes 0.2, so two
    // fit the loop of 0.4, and the group's bob carries wing and bird together.
    const Track wing = Track(Emoji("wing", 44).Tinted(kRed.light, 0.5)).Anchor(0.1, 0.3).At(8, -10).Wobble(32, 0.2);
    out.Animation("GameLayer/actions/BirdHouseAnimation.ExportJson", 80, 80,
                  {Loop(0.4, {Group({Track(bird.Fit(60)), wing}).Bob(4, 0.4)})});
    out.Picture("ChooseItemLayer/BirdHouse_CollectIcon.png", bird);
    out.Picture("GameLayer/Special/BirdHouse_CollectIcon.png", peeking);
    out.Picture("GameEditor/BirdHouse_CollectIcon.png", peeking);
}

/// A bellflower whose bulb glows once it is lit.
Drawing PlantLamp(bool lit)
{
    // The rim colour is used twice, in the bulb's shading and for its outline, so both change
    // together when the lamp is lit.
    const Tone bulb = lit ? Tone{kWhite, kGold.light, kGold.rim} : Tone{0x8f8ab8, 0x4c4678, kNight.rim};
    const std::string stem = "M20 73Q8 40 16 18Q24 2 46 12";
    return Path(kCell, kCell, stem, kClear, {kGreen.rim, 8})
        .With(Path(kCell, kCell, stem, kClear, {kGreen.dark, 4.5}))
        .With(Path(kCell, kCell, "M20 72Q30 54 48 66Q36 78 20 72Z", kGreen, {kGreen.rim, 2}))
        .At(47, 36, Disc(36, Spherical(bulb), {bulb.rim, 2}))
        .With(Path(kCell, kCell, "M47 10Q66 13 70 38L58 32L47 39L36 32L24 38Q28 13 47 10Z", kPink, {kPink.rim, 2}));
}

void PlantLamps(Book& out)
{
    // Offset from the cell's middle, while the bulb is placed from its corner: 47 - 39 = 8 and 36
    // - 39 = -3, so the glow sits almost exactly behind the bulb. Move both together.
    const Track glow = Track(Halo(100)).At(8, -4);
    out.Animation("GameLayer/actions/PlantLamp.ExportJson", kCell, kCell,
                  {Resting(PlantLamp(false)), Once(0.45, {glow.Pop(), Standing(PlantLamp(true)).Squash(0), Flash(120)}),
                   Loop(2.4, {glow.Pulse(0.12, 1.2), Standing(PlantLamp(true)).Wobble(2, 2.4), Twinkles(60, 60, 3)}),
                   Leaving(PlantLamp(true), Sparkle(22, kSunlight))});
    out.Picture("GameLayer/Special/TimboLight_2.png", PlantLamp(true));
    out.Picture("GameEditor/TimboLight_2.png", PlantLamp(true));
}

/// Five sockets round a crystal. Each colour has a pair of movements: its socket lighting up, and staying lit.
void CrystalTable(Book& out)
{
    // Offset of a colour's socket from the table's middle. Five sockets share 360 degrees, 72
    // apart: colour 1 is at 0, colour 3 at 144. The table and the lit gems both use it, which
    // keeps them aligned.
    const auto socket = [](int color) { return Polar(49, 72 * (color - 1)); };
    const Drawing crystal = Polygon(44, 72, {{22, 1}, {43, 22}, {39, 52}, {22, 71}, {5, 52}, {1, 22}},
                                    Horizontal({kWhite, kPink.light, kViolet.light}), {kViolet.rim, 2.5})
                                .With(Path(44, 72, "M22 2L15 22L14 48L22 70L30 48L29 22Z", kWhite.Alpha(0.45)));
    Drawing table = Box(150, 150, 26, kGrey, {kGrey.rim, 4}).With(Disc(140, kNight, {kGold.dark, 4}));
    for (int color = 1; color <= 5; ++color) {
        const Drawing empty = Disc(36, kNight.rim, {GemTone(color).light, 2}).With(Gem(color, 26).Dimmed(0.55));
        table = table.With(empty, socket(color).x, socket(color).y);
    }
    out.Picture("GameLayer/FirstStage/CrystalTable_Base.png", table);
    out.Picture("GameLayer/FirstStage/FirstLevel_TargetShow.png", Halo(80, kPink.light).With(crystal));
    // The editor stands the crystal in a well; it places the picture's foot 120 below the table's middle.
    out.Picture("GameLayer/FirstStage/FirstLevel_CrystalWell.png", Ring(60, 5, kGold.dark).On(150, 150));
    out.Picture("GameLayer/FirstStage/FirstLevel_CrystalWel_Water.png", Disc(50, kBlue));
    // The crystal's middle is 120 above the picture's foot, which cancels the 120 by which the
    // foot is lowered, so it hovers over the table's middle.
    out.Picture("GameLayer/FirstStage/FirstLevel_Crystal.png", Drawing(56, 150).AtHeight(120, crystal.Fit(56)));

    // These three belong to the crystal and take places 0 to 2, so the colours' pairs begin at 3.
    std::vector<Movement> movements{Loop(2, {Track(crystal.Fit(56)).Bob(3, 2)}), Once(0.5, {Flash(140, kPink.light)}),
                                    Loop(2, {Twinkles(50, 60, 3)})};
    // The order sets the movements' numbers and is not by colour: 1 gets 3 and 4, colour 4 gets 5
    // and 6, then 2, 3 and 5 follow, ending at 12. Sorting it would light the wrong sockets.
    for (const int color : {1, 4, 2, 3, 5}) {
        // Shared by both movements of the pair, so the gem that pops in is the one that goes on
        // pulsing.
        const Track lit =
            Track(Halo(60, GemTone(color).light).With(Gem(color, 38))).At(socket(color).x, socket(color).y);
        movements.push_back(
            Once(0.5, {lit.Pop(), Shockwave(90, GemTone(color).light).At(socket(color).x, socket(color).y)}));
        movements.push_back(Loop(1.5, {lit.Pulse(0.06, 1.5)}));
    }
    out.Animation("GameLayer/FirstStage/CrystalTable.ExportJson", 150, 150, movements);
}

void Ground(Book& out)
{
    out.Picture("GameLayer/Special/Obstacle_Base.png",
                Box(74, 74, 14, Vertical({0x1d5a86, 0x2f86a8, 0x3fa0b0, kGreen.dark}), {kGreen.light, 2.5}));
}

// The functions above are private to this source, so this list is their one way out: a recipe left
// off it is never run.
const Recipes kRecipes{LeafTrees, Birdhouses, PlantLamps, CrystalTable, Ground};

} // namespace
} // namespace art
