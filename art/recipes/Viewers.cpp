// The chapter-map viewer, the skeleton viewer and the growth test, and the pieces that their configuration shows.

#include "kit/Kit.h"

namespace art {
namespace {

// The look that the labels of the map viewer's side panel share: a change here changes all five,
// and each label is free to be as wide as its text.
Drawing Caption(const std::string& text)
{
    return Text(text, 18, kBrownText);
}

void MapViewer(Book& out)
{
    // Positions are centres, with y counted up from the bottom. The sky, 640 wide about x = 320,
    // covers 0 to 640, and the panel, 200 wide about x = 740, covers 640 to 840, so the two meet
    // without a gap. Widening one means moving the other and the canvas with it.
    out.Picture("GameSceneEditor/ScenePreview_Bg.png", Drawing(840, 960)
                                                           .At(320, 480, Sky(640, 960))
                                                           .At(740, 480, Box(200, 960, 0, kCream, {kViolet.dark, 4}))
                                                           .At(684, 915, Caption("Chapter"))
                                                           .At(684, 850, Caption("Level"))
                                                           .At(743, 488, Slot(184, 200))
                                                           .At(700, 566, Caption("From"))
                                                           .At(780, 566, Caption("To"))
                                                           .At(743, 340, Caption("Next step")));
    out.Picture("GameSceneEditor/ScenePreview_Direction_Left.png", Button(28, 42, kBlue, Glyph(Symbol::Left, 34)));
    out.Picture("GameSceneEditor/ScenePreview_Direction_Right.png", Button(28, 42, kBlue, Glyph(Symbol::Right, 34)));
    out.Picture("GameSceneEditor/ScenePreview_Syn_0.png", Button(170, 56, kGrey, "Sync off"));
    out.Picture("GameSceneEditor/ScenePreview_Syn_1.png", Button(170, 56, kGreen, "Sync on"));
    out.Picture("GameSceneEditor/ScenePreview_CurrentScene_0.png", Button(170, 56, kBlue, "Replay level"));
    out.Picture("GameSceneEditor/ScenePreview_AutoPlay_0.png", Button(164, 48, kGreen, "Play all"));
    out.Picture("GameSceneEditor/ScenePreview_ControlPlay_0.png", Button(164, 48, kBlue, "Step by step"));
    out.Picture("GameSceneEditor/ScenePreview_Play.png", RoundButton(80, kGreen, Glyph(Symbol::Play, 80)));
    out.Picture("GameSceneEditor/ScenePreview_Close.png", Button(170, 56, kRed, "Rebuild"));
    out.Picture("GameEditor/ui_Editor_Input_Bg.png", Box(110, 40, 8, kWhite, {kViolet.dark, 2}));
    // Both lines are 640 long, the width of the sky in the viewer's background.
    out.Picture("GameSceneEditor/ScenePreview_Line.png", Box(640, 4, 0, kGold));
    out.Picture("GameSceneEditor/ScenePreview_Line2.png", Box(640, 2, 0, Color(0xffffff, 0.6)));
    out.Picture("SelectStage/SelectStage_MiniIsland.png",
                Drawing(640, 500).With(Island(500, {"evergreen-tree", "house-with-garden", "deciduous-tree"})));
}

void MapPieces(Book& out)
{
    out.Picture("Viewers/Fog.png", Cloud(230, 1).With(Padlock(64)));
    out.Atlas("Viewers/Islets.plist", {{"Islet_Castle.png", Island(210, {"castle"})},
                                       {"Islet_Tent.png", Island(210, {"circus-tent"})},
                                       {"Islet_Fountain.png", Island(210, {"fountain"})}});
    out.Particles("Viewers/Fireworks.plist", Sparkle(32, kSunlight), kFirework);
    out.Audio("Viewers/Unlock.mp3", sfx::Whoosh() + sfx::Chime().After(0.3));

    // One drawing serves all three of the bird's movements below, so that it looks the same in
    // each.
    const Drawing bird = Emoji("bird", 64);
    // The parts overlap on purpose: the padlock shakes until 0.5 and then vanishes, while the
    // shockwave sets off at 0.4, before the shaking is over.
    out.Animation("Viewers/Unlock.ExportJson", 240, 240,
                  {Once(0.8, {Track(Padlock(90)).Shake(0, 0.5).Vanish(0.5), Shockwave(260).Delayed(0.4)}),
                   Once(0.6, {Burst(Star(40), 8, 150, 0.6)}), Loop(4, {Track(Rainbow(520)).Bob()})});
    out.Animation("Viewers/Bird.ExportJson", 64, 64,
                  {Loop(1.6, {Track(bird).Idle()}), Once(0.6, {Track(bird).Hop(0, 0.6, 40)}),
                   Once(0.6, {Track(bird).Shake(0, 0.6)})});
    out.Animation("Viewers/Balloon.json", 400, 520,
                  {Loop(3, {Track(Emoji("balloon", 90)).Bob().Wobble()}).Named("drift"),
                   Loop(2, {SpinRays(520), Track(Pixie(360, Mood::Cheering)).Bob(), Twinkles(420, 480)}).Named("fly")});
}

/// Soft spots of red and green on mid-grey, repeated beyond each edge so that the picture tiles.
Drawing BumpMap(int spots, double spotSize)
{
    constexpr double kSide = 128;
    // Each colour moves one channel of the mid-grey to an end of its range and leaves the others
    // at 0x80: red up, red down, green up, green down. Taken in turn, they stay balanced when the
    // number of spots is a multiple of four, as 32 and 20 are.
    constexpr int kPushes[] = {0xff8080, 0x008080, 0x80ff80, 0x800080};
    // The square corners leave no transparent pixel, which matters for the picture that is saved
    // as a JPEG.
    Drawing map = Box(kSide, kSide, 0, 0x808080);
    for (int spot = 0; spot < spots; ++spot) {
        const Drawing bump = Halo(spotSize, kPushes[spot % 4]);
        // The nine copies are the spot itself (copy 4) and its eight neighbours one tile away. A
        // spot centred at x = 120 is also put at -8 and 248, so what runs over the right edge
        // comes in on the left. All copies of a spot go in before the next spot, which keeps the
        // overlaps alike at opposite edges.
        for (int copy = 0; copy < 9; ++copy) {
            const int column = copy % 3 - 1;
            const int row = copy / 3 - 1;
            // Scatter is asked again for each copy, so the tiling relies on it giving the same
            // value for the same arguments. The second argument tells x from y.
            map.Put((Scatter(spot, 1) + column) * kSide, (Scatter(spot, 2) + row) * kSide, bump);
        }
    }
    return map;
}

void OtherViewers(Book& out)
{
    out.Picture("Loading/Loading_Bg1.png", Skyscape(640, 960));
    out.Picture("UnlockCloud_Bg.png", Sky(640, 960, Daytime::Night));
    out.Picture("Viewers/Cloud.png", Cloud(280, 0, 0xff9ec8));
    // The canvas is 120 larger than the tree each way, which leaves a clear margin.
    out.Picture("Viewers/Tree.png", Emoji("deciduous-tree", 360).On(480, 480));
    out.Picture("Viewers/Star.png", Star(96));
    out.Picture("hot.png", BumpMap(32, 44));
    out.Picture("water_normal.jpg", BumpMap(20, 72));
}

// The functions above have internal linkage and are reached only through this list, so a new one
// has to be added here for its pictures to be made.
const Recipes kRecipes{MapViewer, MapPieces, OtherViewers};

} // namespace
} // namespace art
