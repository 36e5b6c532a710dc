// What is seen when elements break and when rockets, bombs and butterflies go off.

#include "kit/Kit.h"

namespace art {
namespace {

// Passed to GemTone as 1 to 6, not from 0.
constexpr int kBurstColors = 6;

void Breaks(Book& out)
{
    // One movement for each colour, in order, so colour 1 is at index 0. The shards last the full
    // 0.7, and the flash, shockwave and sparkles end sooner.
    std::vector<Movement> bursts;
    for (int color = 1; color <= kBurstColors; ++color) {
        const Tone tone = GemTone(color);
        bursts.push_back(Once(0.7, {Flash(130, tone.light, 0.3), Shockwave(120, tone.light, 0.35),
                                    Shatter(Shard(28, tone), 7, 56, 0.7), Burst(Sparkle(22), 4, 52, 0.45)}));
    }
    out.Animation("GameLayer/actions/Element_Disappear.ExportJson", 82, 82, bursts);

    const auto cellLight = [](double size) {
        return Box(size, size, 10, Radial({Color(0xff9a10, 0.7), Color(0xff6a00, 0.55)}), {kGold.dark.Alpha(0.8), 2});
    };
    out.Picture("GameLayer/ui_Bomb_Small_Blank.png", cellLight(66));
    out.Picture("GameLayer/ui_Bomb_Big_Blank.png", cellLight(76));
    out.Picture("GameLayer/SpecialElementAni_Boom_Light.png",
                Halo(110, kOrange.dark).Faded(0.6).With(Sparkle(70, kGold.dark)));
}

/// One half of a line special, leaving upwards on a tail of fire.
Track RocketFlight()
{
    constexpr double kStart = 0.06;
    constexpr double kFlight = 0.4;
    constexpr double kReach = 900;
    const Drawing fire = Oval(46, 230, Vertical({kWhite, kSunlight, kOrange.light.Alpha(0.7), kRed.dark.Alpha(0)}));
    // The rocket dips by 10 until 0.06, as if to gather force, then reaches 900 at 0.46. Its fade
    // runs from 0.38 to 0.46, so it is gone just as it arrives. The fire sits in the same group
    // and shares the motion and the fade.
    const Track rocket = Group({Track(fire).At(0, -130).Additive().FadeIn(kStart, 0.06), Track(Rocket(100))})
                             .Y({{0, 0}, {kStart, -10, Ease::Out}, {kStart + kFlight, kReach}})
                             .FadeOut(kStart + kFlight - 0.08, 0.08);
    std::vector<Track> tracks;
    // Leaves a trail of sparks at heights 76 to 608. Each waits for the share of the flight that
    // leads to its height, so it bursts about when the rocket passes: the first at 0.09, the last
    // at 0.33. The last ends at 0.68, inside the 0.7 of RocketCrossing. Turning by 47 a puff keeps
    // the sparks from lining up.
    for (int puff = 1; puff <= 8; ++puff) {
        const double y = 76.0 * puff;
        tracks.push_back(Burst(Sparkle(26, kSunlight), 3, 46, 0.35)
                             .Turned(47 * puff)
                             .At(0, y)
                             .Delayed(kStart + kFlight * y / kReach));
    }
    tracks.push_back(rocket);
    return Group(tracks);
}

// Everything is built for the vertical case and the group is turned at the end, so 90 gives the
// horizontal one. The second flight is the first turned by 180, which sends the two halves apart.
Movement RocketCrossing(double degrees)
{
    // The beam is 400 long, so it grows from 40 to 1520 by 0.36, then thins to a tenth and has
    // faded out by 0.7, when the movement ends.
    const Track beam = Track(Beam(400, 44, kOrange.light).Faded(0.7))
                           .Additive()
                           .Turned(90)
                           .ScaleX({{0.04, 0.1}, {0.36, 3.8}})
                           .ScaleY({{0.2, 1}, {0.7, 0.1, Ease::In}})
                           .FadeOut(0.45, 0.25);
    return Once(0.7, {Group({beam, RocketFlight(), RocketFlight().Turned(180), Flash(220)}).Turned(degrees)});
}

void Rockets(Book& out)
{
    std::vector<Movement> movements;
    // Adds three movements for each direction: appearing, resting and crossing. The upright rocket
    // takes indices 0 to 2, the level one 3 to 5.
    for (const double degrees : {0, 90}) {
        const Track rocket = Track(Charged(LineRocket())).Turned(degrees);
        movements.insert(movements.end(),
                         {Once(0.4, {rocket.Pop()}), Loop(1, {rocket.Pulse()}), RocketCrossing(degrees)});
    }
    out.Animation("GameLayer/actions/SpecialEle_Rocket.ExportJson", 82, 82, movements);
}

/// `size` is about the width of the cells that the blast clears.
Movement Detonation(double size, const Tone& tone, const Tone& echo)
{
    // Larger blasts last longer: 250 gives about 0.87 and 640 about 1.13. The delayed smoke and
    // shards are shortened by their delays, so they end exactly with the movement.
    const double length = 0.7 + size / 1500;
    std::vector<Track> tracks{
        Smoke(size * 0.9, tone.light.Lighter(0.6), length - 0.15).Opacity({{0, 0.45}}).Delayed(0.15),
        Track(Rays(256, tone.dark)).Sized(size / 190).Pop(0, 0.25).FadeOut(0.2, 0.35),
        Explosion(size * 1.2, tone, length * 0.85),
        Shatter(Shard(34, echo), 9, size * 0.5, length - 0.05).Delayed(0.05),
    };
    // Only blasts wider than 400 get a second explosion and a white shockwave. At 500 the length
    // is about 1.03, so the second explosion runs from 0.18 to 0.8 and still fits.
    if (size > 400) {
        tracks.push_back(Explosion(size * 0.8, echo, length * 0.6).Turned(18).Delayed(0.18));
        tracks.push_back(Shockwave(size * 1.6, kWhite, length * 0.6).Delayed(0.22));
    }
    return Once(length, tracks);
}

void Bombs(Book& out)
{
    const Track bomb = Charged(Bomb());
    const Track thorns = Charged(ThornBall());
    // The order is the index of each movement: 0 to 2 are the bomb appearing, resting and going
    // off, 3 to 5 the same for the thorn ball. In 6 both shake in step while the thorns fade in
    // over the bomb, so one seems to turn into the other. 7 to 9 are the large blasts.
    out.Animation("GameLayer/actions/SpecialEle_Bomb_Detonator.ExportJson", 82, 82,
                  {Once(0.4, {bomb.Pop()}), Loop(1, {bomb.Pulse()}), Detonation(250, kOrange, kRed),
                   Once(0.4, {thorns.Pop()}), Loop(1, {thorns.Pulse()}), Detonation(380, kViolet, kPink),
                   Once(0.5, {bomb.Shake(0, 0.5), thorns.Shake(0, 0.5).FadeIn(0, 0.5)}),
                   Detonation(500, kOrange, kGold), Detonation(540, kOrange, kViolet),
                   Detonation(640, kViolet, kGold)});
    out.Animation("GameLayer/actions/BlastTimeExplode.ExportJson", 200, 200,
                  {Once(0.6, {Explosion(300, kTeal), Burst(Star(44), 6, 150, 0.6)})});
}

/// A butterfly that carries a special is golden and holds an orb.
Drawing Flyer(bool laden)
{
    const Drawing orb = Disc(34, Spherical(kRed), {kWhite, 3});
    return laden ? Butterfly(96, kGold).With(orb, 0, -22) : Butterfly(96);
}

// Sparkles gather for 0.35 while the butterfly shrinks to 0.6; flash and shockwave start at 0.3,
// as it swells to 1.45. It settles at scale 1 at the very end, the size at which ButterflyFlight
// shows it.
Movement ButterflyBurst(bool laden)
{
    const Tone& tone = laden ? kGold : kTeal;
    return Once(
        0.6,
        {Gather(Sparkle(26, tone.light), 8, 100, 0.35), Shockwave(260, tone.light, 0.3).Delayed(0.3),
         Flash(220, tone.light, 0.3).Delayed(0.3),
         Group({Track(Flyer(laden)).Flap(0.15)}).Scale({{0, 0.75}, {0.15, 0.6}, {0.42, 1.45, Ease::Back}, {0.6, 1}})});
}

Movement ButterflyFlight(bool laden)
{
    const Color light = (laden ? kGold : kTeal).light;
    std::vector<Track> tracks{Track(Halo(150, light)).Additive().Pulse(0.12, 0.3)};
    // The sparkles trail below the butterfly, from 48 to 128 under its centre, and shrink from 30
    // to 14. Even and odd ones take opposite sides and different blink values, so they don't
    // flicker as one.
    for (int glint = 0; glint < 5; ++glint) {
        tracks.push_back(Track(Sparkle(30 - 4 * glint, light))
                             .At(glint % 2 == 0 ? 12 : -12, -48 - 20 * glint)
                             .Blink(0.1, glint % 2 == 0 ? 0.2 : 0.3));
    }
    tracks.push_back(Track(Flyer(laden)).Flap(0.2));
    // The 0.2 and 0.3 used above both divide 0.6 evenly, so repeated motion can meet its start
    // when the loop closes.
    return Loop(0.6, tracks);
}

void Butterflies(Book& out)
{
    const Track resting = Charged(Butterfly());
    // Appearing and resting come first, then burst and flight for the plain butterfly at 2 and 3
    // and for the laden one at 4 and 5. The resting flap takes 1.2, the same as its loop.
    out.Animation("GameLayer/actions/SpecialEle_Missile.ExportJson", 82, 82,
                  {Once(0.4, {resting.Pop()}), Loop(1.2, {resting.Flap(1.2)}), ButterflyBurst(false),
                   ButterflyFlight(false), ButterflyBurst(true), ButterflyFlight(true)});
    out.Picture("GameLayer/FlyingButterfly.png", Halo(130, kTeal.light).With(Flyer(false)));
    out.Picture("GameLayer/FlyingEnergyButterfly.png", Halo(130).With(Flyer(true)));
}

void BigIceBlock(Book& out)
{
    // It points at its lower left corner, with which it strikes the board.
    const Drawing ice = Polygon(300, 300, {{4, 4}, {80, 220}, {200, 296}, {296, 296}, {296, 200}, {220, 80}},
                                Diagonal({kWhite, kBlue.light, kBlue.dark}), {kBlue.rim, 5});
    // Shares the tip at 4, 4 with the block, so the light streak runs from the point that strikes
    // to the far corner.
    const Drawing facet = Polygon(300, 300, {{4, 4}, {150, 230}, {290, 290}, {230, 150}}, kWhite.Alpha(0.45));
    out.Picture("GameLayer/BigIce.png", ice.With(facet).With(Sparkles(180, 180, 5), 40, 40));
    // The negative factor turns the shadow upside down and 0.5 flattens it. It is made from `ice`
    // alone, without the facet and sparkles.
    out.Picture("GameLayer/BigIce_Shadow.png", ice.Tinted(kInk).Faded(0.4).Scaled(1, -0.5));
    // Each layer makes the box 2 larger, from 68 for one to 74 for four.
    for (int layers = 1; layers <= 4; ++layers) {
        const double size = 66 + 2 * layers;
        out.Picture(Numbered("GameLayer/Element_White_Tree%d.png", layers),
                    Box(size, size, 12, kWhite).Glow(kWhite, 4));
    }
}

// The bake finds these functions through this list, so one that is left out yields no pictures.
const Recipes kRecipes{Breaks, Rockets, Bombs, Butterflies, BigIceBlock};

} // namespace
} // namespace art
