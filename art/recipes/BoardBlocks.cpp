// The blocks that stand in an element's place: bombs, sacks, keys, creatures and things to collect.

#include "kit/Kit.h"

namespace art {
namespace {

// Canvas for a block that fills a cell. The path strings and most At positions below are literal
// numbers laid out around (41, 41), so they must be reworked by hand if this size changes.
constexpr double kSize = kElementSize;

/// The gem itself, so that a block's colour can also be told by shape.
Drawing Emblem(int color, double size)
{
    // The gem takes 0.92 of the disc's size, which leaves a thin pale margin around it: at size 30
    // the gem is 27.6.
    return Disc(size, kWhite.Alpha(0.92)).With(Gem(color, size * 0.92));
}

/// The game writes the count on the dark disc, at (58, 21).
Drawing TimeBomb(int color)
{
    const Tone tone = GemTone(color);
    // Later parts cover earlier ones, so the fuse and its cap come first, the ball hides the cap's
    // foot, and the count's disc goes on last. Path data counts y down from the top, while At
    // counts it up from the bottom: the fuse starts at path y 19, and the cap just under it sits
    // at At y 60.
    return Path(kSize, kSize, "M52 19Q56 8 66 11", kClear, {kCream.rim, 4})
        .At(51, 60, Box(18, 14, 3, kGrey, {kGrey.rim, 2}).On(28, 28).Rotated(32))
        .At(37, 36, Disc(64, Spherical(tone), {tone.rim, 3}))
        .At(31, 41, Emblem(color, 30))
        .At(58, 21, Disc(37, kNight.rim, {kWhite, 2.5}));
}

Drawing Sack(int color)
{
    const Tone tone = GemTone(color);
    // The band ties the sack at its neck: path y 26 and At y 56 are the same height, seen from the
    // two opposite edges. The question mark takes its colour from the sack's tone, so that it
    // reads on each colour.
    return Path(kSize, kSize, "M31 26L22 8Q32 11 41 6Q50 11 60 8L51 26Q75 42 74 61Q73 77 41 77Q9 77 8 61Q7 42 31 26Z",
                Spherical(tone), {tone.rim, 3})
        .At(41, 56, Box(30, 8, 4, kCream, {kWood.rim, 2}))
        .At(36, 29, Text("?", 38, TextOn(tone)))
        .At(63, 18, Emblem(color, 26));
}

Drawing SnailCat(int color)
{
    const Tone tone = GemTone(color);
    // Foot, shell, spiral, gem and face are stacked in that order. The spiral is partly
    // transparent and goes under the gem, so it does not disturb the colour mark.
    return Path(kSize, kSize, "M10 50Q8 76 26 76H72Q80 76 76 68L50 56Z", kCream, {kWood.dark, 2})
        .At(51, 42, Disc(56, Spherical(tone), {tone.rim, 3}))
        .With(Path(kSize, kSize, "M54 58Q72 52 69 36Q64 20 48 23", kClear, {tone.rim.Alpha(0.6), 3}))
        .At(53, 42, Emblem(color, 24))
        .At(22, 32, Emoji("cat-face", 42));
}

/// A gem set in a wheel of all the colours.
Drawing ColorStone(int color)
{
    Drawing wheel = Disc(78, kGrey.rim).On(kSize, kSize);
    // Six slices of 60 degrees close the circle: slice 0 covers 0 to 60 in colour 1, slice 5
    // covers 300 to 360 in colour 6. Both numbers are written out, so a change in the number of
    // colours has to be made here too.
    for (int slice = 0; slice < 6; ++slice) {
        wheel = wheel.With(Wedge(73, slice * 60, slice * 60 + 60, GemTone(slice + 1).dark, {kWhite, 1}));
    }
    // The cream disc hides the points where the wedges meet and gives the gem a plain ground.
    return wheel.With(Disc(60, kCream.light, {kGrey.rim, 2})).With(Gem(color, 58));
}

Drawing TripleRocket(int color)
{
    const Tone tone = GemTone(color);
    // One upright rocket is drawn and used three times. The outer two get opposite tilts and
    // offsets, and the middle one comes after them so that it stands in front.
    const Drawing rocket = Rocket(50, tone);
    return Disc(76, Spherical(tone), {kWhite, 3})
        .On(kSize, kSize)
        .With(rocket.Rotated(-26), -19, 2)
        .With(rocket.Rotated(26), 19, 2)
        .With(rocket, 0, 13)
        .With(Emblem(color, 28), 0, -23);
}

void ColouredBlocks(Book& out)
{
    // Collects one frame for each colour while the loop writes the single pictures; the atlas can
    // be written once the loop has filled it.
    std::vector<AtlasFrame> stones;
    for (int color = 1; color <= kGemColors; ++color) {
        out.Picture(Numbered("GameLayer/ui_SpecialPlay_Bomb_%d.png", color), TimeBomb(color));
        out.Font(Numbered("GameLayer/BombFont_%d.fnt", color), 25,
                 {kWhite, GemTone(color).light.Lighter(0.5), kNight.rim});
        out.Picture(Numbered("GameLayer/ui_SpecialPlay_Lucky_%d.png", color), Sack(color));
        out.Picture(Numbered("GameLayer/Special/SnailCat_%d.png", color), SnailCat(color));
        out.Picture(Numbered("GameLayer/Special/ThreeCrystal_%d.png", color), TripleRocket(color));
        out.Picture(Numbered("GameLayer/ui_Change_Color_%d.png", color), ColorStone(color));
        out.Picture(Numbered("GameEditor/ui_Change_Color_%d.png", color), ColorStone(color));
        // The same stone goes out three times: for the game, for the editor and as an atlas frame.
        // The frame's name has no folder, unlike the names of the pictures.
        stones.push_back({Numbered("ui_Change_Color_%d.png", color), ColorStone(color)});
    }
    out.Atlas("GameLayer/ChangeColor.plist", stones);
}

Movement Crumble(const Drawing& block, const Tone& tone)
{
    // Three things overlap within 0.6 seconds: the block is gone after the first 0.2, the flash
    // covers its going, and shards in the block's own tone fly out.
    return Once(0.6, {Track(block).Vanish(0, 0.2), Flash(110, tone.light), Shatter(Shard(22, tone))});
}

/// The removal of a block of colour n is movement n + 1.
void ColouredBlockAnimations(Book& out)
{
    // Movements 0 (burning fuse) and 1 (explosion) are put in first, so the loop below adds colour
    // 1 at index 2, colour 2 at index 3 and so on. Another movement placed before them would shift
    // the colours. A track is placed from the centre: (25, 30) is the fuse's tip, path point (66,
    // 11), seen from (41, 41).
    std::vector<Movement> bomb{
        Loop(0.6, {Group({Track(Halo(30, kOrange.light)).Pulse(0.25, 0.3), Track(Sparkle(20, kSunlight)).Spin(0.5)})
                       .At(25, 30)}),
        Once(0.8, {Smoke(170, kGrey.rim, 0.8), Explosion(300, kRed, 0.7)})};
    // Two movements without a colour lead here as well, which keeps the same numbering as for the
    // bombs.
    std::vector<Movement> stone{Loop(1.5, {Twinkles(60, 60, 3)}), Once(0.4, {Shockwave(110)})};
    std::vector<Movement> rockets;
    for (int color = 1; color <= kGemColors; ++color) {
        bomb.push_back(Crumble(TimeBomb(color), GemTone(color)));
        stone.push_back(Crumble(ColorStone(color), GemTone(color)));
        // The rockets are numbered differently: nothing stands before them, so colour n is
        // movement n - 1. The last colour gets no flight, and its index goes to the first of the
        // two blasts added after the loop.
        if (color < kGemColors) {
            // The glow sits 32 below the middle, at the rocket's tail, and is listed first so that
            // the rocket is drawn over it.
            rockets.push_back(Loop(0.3, {Track(Halo(44, kOrange.light)).At(0, -32).Additive().Pulse(0.3, 0.15),
                                         Track(Rocket(62, GemTone(color)))}));
        }
    }
    rockets.push_back(Once(0.6, {Smoke(120), Flash(130), Burst(Sparkle(22, kSunlight))}));
    rockets.push_back(Once(0.6, {Explosion(170)}));

    out.Animation("GameLayer/actions/TimeBombAnimation.ExportJson", kSize, kSize, bomb);
    out.Animation("GameLayer/actions/ElementBallAnimation.ExportJson", kSize, kSize, stone);
    out.Animation("GameLayer/actions/TripleRocketAnimation.ExportJson", kSize, kSize, rockets);
    out.Animation("GameLayer/actions/NewAnimation.ExportJson", kSize, kSize,
                  {Once(0.5, {Flash(110, kWhite), Group({Burst(Sparkle(20), 6, 44)}).Spin(0.4)})});
    out.Animation("GameLayer/actions/LuckyPackOpen.ExportJson", kSize, kSize,
                  {Once(0.7, {Smoke(120), Flash(140), Burst(Star(22), 8, 70, 0.6)})});
}

/// A key is a living drop of water, which turns into a flower at its exit.
void Keys(Book& out)
{
    constexpr Tone kWater{0xf2feff, 0x5fd6f5, 0x1a6fb0};
    // Keys use a canvas of 80 by 80 rather than kSize, and the animation below is declared with
    // that same size. The face sits 12 below the middle, where the drop is widest.
    const Drawing drop = Path(80, 80, "M40 5Q47 19 60 35Q68 45 67 53Q64 76 40 76Q16 76 13 53Q12 45 20 35Q33 19 40 5Z",
                              Spherical(kWater), {kWater.rim, 3})
                             .With(Face(38), 0, -12);
    // Builds one flowering for a given emoji. The flower starts to grow at 0.12 seconds, before
    // the drop is gone at 0.2, so there is no empty moment between them.
    const auto bloom = [&](const char* flower) {
        return Once(0.7, {Track(drop).At(0, -20).Vanish(0, 0.2), Burst(Disc(10, kWater.dark), 8, 56),
                          Track(Emoji(flower, 80)).Pop(0.12, 0.45).Spin(0.5)});
    };
    // Polygon points count y upwards, so the wide side at y 19 is the pot's mouth, and the rim is
    // laid on it 10 above the middle.
    const Drawing pot = Polygon(40, 20, {{1, 19}, {39, 19}, {33, 1}, {7, 1}}, kOrange, {kOrange.rim, 2})
                            .On(48, 34)
                            .With(Box(46, 9, 3, kOrange, {kOrange.rim, 2}), 0, 10);
    // Movement 0 is the waiting drop, 1 to 3 are the three flowers, and 4 marks the exit with a
    // pot and a moving arrow. The place in this list is the movement's number, so new ones belong
    // at the end.
    out.Animation("GameLayer/actions/DropFlower.ExportJson", 80, 80,
                  {Loop(1.6, {Track(Halo(84, kWhite)).Blink(0.5, 1.6), Track(drop.Fit(70)).Pulse(0.04, 0.8)}),
                   bloom("cherry-blossom"), bloom("blossom"), bloom("hibiscus"),
                   Loop(1, {Track(pot).At(0, -21), Track(Arrow(22, kBlue).Rotated(180)).At(0, -20).Bob(2, 1)})});
    out.Picture("ChooseItemLayer/MagicDrop_CollectIcon.png", drop);

    // The editor tells the three kinds apart by a number.
    for (int kind = 1; kind <= 3; ++kind) {
        // The first 1 in the name is fixed and the kind follows it, as in ui_Game_Key_11.png for
        // kind 1. The drop itself is 54 of its 80 units wide, about 47 after fitting, so it stays
        // inside the 60 wide canvas.
        out.Picture(Numbered("GameLayer/ui_Game_Key_1%d.png", kind),
                    drop.Fit(70).On(60, 76).At(46, 58, Badge(26, kViolet, std::to_string(kind))));
    }
}

Drawing Bush()
{
    constexpr Tone kLeaves{0x4fc48a, 0x1c8060, 0x0c4638};
    Drawing bush(kSize, kSize);
    // Nine blades at steps of 40 degrees make the full 360. A blade's root is at (41, 41), the
    // centre of the canvas, so turning the canvas swings the blade about its root.
    for (int leaf = 0; leaf < 9; ++leaf) {
        const Drawing blade = Path(kSize, kSize, "M41 41Q20 20 41 2Q62 20 41 41Z", kLeaves, {kLeaves.rim, 2});
        bush = bush.With(blade.Rotated(40 * leaf));
    }
    // The disc covers the spot where the roots overlap.
    return bush.With(Disc(30, Spherical(kLeaves), {kLeaves.rim, 2}));
}

/// One more layer of moon grass.
Drawing Vine(const Tone& tone)
{
    const std::string stem = "M6 62Q26 66 41 52Q56 38 76 44";
    const Drawing berry = Disc(13, Spherical(tone), {tone.rim, 1.5});
    // The stem is stroked twice along one path: 9 wide in the rim tone, then 5 wide in the light
    // one, which leaves an outline of 2 on both sides.
    return Path(kSize, kSize, stem, kClear, {tone.rim, 9})
        .With(Path(kSize, kSize, stem, kClear, {tone.light, 5}))
        .At(14, 24, berry)
        .At(42, 25, berry)
        .At(68, 43, berry);
}

/// The sweet box: a bee cover in waiting.
Drawing HoneyJar()
{
    return Path(kSize, kSize, "M23 20Q4 36 10 58Q15 77 41 77Q67 77 72 58Q78 36 59 20Z", Spherical(kViolet), {kWhite, 3})
        .With(Path(kSize, kSize,
                   "M17 16Q41 2 65 16Q70 24 64 28Q62 44 55 32Q48 26 44 38Q38 48 34 32Q26 28 22 36Q12 30 17 16Z", kGold,
                   {kGold.rim, 2}))
        .At(41, 24, Emoji("honeybee", 36));
}

void Collectables(Book& out)
{
    // Adds the white outline and centres the thing on a cell canvas. The outline takes 2 on each
    // side, so the largest piece, 74, comes to 78.
    const auto piece = [](const Drawing& thing) { return thing.Outlined(kWhite, 2).On(kSize, kSize); };
    const Drawing fruit = piece(Emoji("cherries", 72));
    const Drawing stone = piece(Emoji("rock", 74).With(Face(32), 0, -5));
    const Drawing diamond = piece(Diamond(70, {kWhite, 0xa8e4ff, kBlue.rim}));
    out.Picture("GameLayer/Special/Obstacle_DropFruit.png", fruit);
    out.Picture("GameEditor/Obstacle_DropFruit.png", fruit);
    out.Picture("ChooseItemLayer/TreeFruit_CollectIcon.png", fruit);
    out.Picture("GameLayer/Special/SpecialStone.png", stone);
    out.Picture("GameEditor/SpecialStone.png", stone);
    out.Picture("ChooseItemLayer/SpecialStone.png", stone);
    out.Picture("GameLayer/Special/MoonGrass_CollectIcon.png", diamond);
    out.Picture("ChooseItemLayer/MoonGrass_CollectIcon.png", diamond);
    out.Picture("GameLayer/Special/PurpleMonster_Vase.png", HoneyJar());

    // The diamond is shrunk but put back on a full canvas, as the vines are, so these layers can
    // be stacked without offsets.
    const Drawing held = diamond.Scaled(0.66).On(kSize, kSize);
    const Drawing second = Vine(kGold);
    // Half a turn moves the pink vine to the other side of the bush, so it does not hide the gold
    // one.
    const Drawing third = Vine(kPink).Rotated(180);
    out.Picture("GameLayer/Special/MoonGrass_Single.png", Bush());
    out.Picture("GameLayer/Special/MoonGrass_Moon.png", held);
    out.Picture("GameLayer/Special/MoonGrass_Double.png", second);
    out.Picture("GameLayer/Special/MoonGrass_Trible.png", third);
    // The editor gets finished stacks instead of single layers. The first digit tells whether
    // there is a diamond, the second how many layers: Editor_MoonGrass_12.png is the bush with its
    // diamond and the gold vine.
    for (const int diamonds : {0, 1}) {
        const Drawing bush = diamonds ? Bush().With(held) : Bush();
        out.Picture(Numbered("GameEditor/Editor_MoonGrass_%d1.png", diamonds), bush);
        out.Picture(Numbered("GameEditor/Editor_MoonGrass_%d2.png", diamonds), bush.With(second));
        out.Picture(Numbered("GameEditor/Editor_MoonGrass_%d3.png", diamonds), bush.With(second).With(third));
    }
}

/// The game puts the icon and the count side by side, just under the bean's middle.
void Beans(Book& out)
{
    // The pale oval, 6 below the middle, is the ground for the icon and the count.
    const Drawing bean = Path(kSize, kSize, "M8 44Q8 20 28 21Q41 27 54 21Q76 18 76 44Q74 73 41 73Q8 73 8 44Z",
                              Spherical(kGreen), {kGreen.rim, 3})
                             .With(Oval(56, 34, kCream.light.Alpha(0.9)), 0, -6)
                             .At(41, 67, Emoji("seedling", 28));
    out.Picture("GameLayer/Special/MagicBeanAnimation.png", bean);
    out.Picture("GameEditor/MagicBeanAnimation.png", bean);

    const Drawing moves = RoundButton(44, kGold, Glyph(Symbol::Plus, 44, kGold));
    const Drawing time = Emoji("stopwatch", 44);
    // Shrinks an icon to 26 on a 40 by 40 canvas and moves it 6 to the left of the middle.
    const auto small = [](const Drawing& icon) { return Drawing(40, 40).With(icon.Fit(26), -6); };
    out.Picture("GameEditor/ui_Step.png", small(moves));
    out.Picture("GameEditor/ui_Time.png", small(time));
    out.Font("GameEditor/MagicBeanAnimationFont.fnt", 25);
    out.Picture("GameLayer/Special/MagicBean_MoveBlast.png", Halo(64).With(moves));
    out.Picture("GameLayer/Special/MagicBean_TimeBlast.png", Halo(64).With(time));
    out.Font("GameLayer/Special/MagicBean_BlastFont.fnt", 38, kGreenText);
}

// The functions above are local to this file, so this list is what makes them reachable; a new one
// has to be added here.
const Recipes kRecipes{ColouredBlocks, ColouredBlockAnimations, Keys, Collectables, Beans};

} // namespace
} // namespace art
