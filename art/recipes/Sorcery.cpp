// The colour ball's lightning, the energy bar, the birth of specials and the words of praise.

#include "kit/Kit.h"

#include <cmath>
#include <numbers>

namespace art {
namespace {

constexpr Color kArc{0x7fe0ff};

/// Forks of lightning that take turns. It lies across the origin.
Track Lightning(double length, double height)
{
    constexpr int kForks = 3;
    std::vector<Track> forks;
    for (int fork = 0; fork < kForks; ++fork) {
        Keys shown;
        // One key more than there are forks, so that the cycle ends on the value it began with.
        // Fork 0 has 1, 0, 0, 1 and fork 1 has 0, 1, 0, 0: at each key exactly one fork is lit.
        for (int turn = 0; turn <= kForks; ++turn) {
            // The cast comes before the division; whole numbers would give 0 for every key but the
            // last.
            shown.push_back({static_cast<double>(turn) / kForks, turn % kForks == fork ? 1.0 : 0.0, Ease::Step});
        }
        forks.push_back(Track(Bolt(length, height, kArc, fork)).Cycle(Track::kOpacity, shown, 0.3));
    }
    return Group(forks);
}

/// Short arcs that stand out from the origin all round.
Track Corona(double radius, int arcs)
{
    std::vector<Track> spokes;
    for (int arc = 0; arc < arcs; ++arc) {
        // The arc is moved out first and the group around it turned afterwards, which swings it
        // round the origin. For radius 110 the bolt is about 85 long and centred 71.5 out, so it
        // reaches from 29 to 114. Five arcs stand 72 degrees apart.
        spokes.push_back(
            Group({Lightning(100, 36).Sized(radius / 130).At(radius * 0.65, 0)}).Turned(360.0 * arc / arcs));
    }
    return Group(spokes);
}

/// Sparks of every colour are drawn in, wave after wave, until `length`.
Track Gathering(double radius, double length)
{
    std::vector<Track> waves;
    for (int color = 1; color <= kGemColors; ++color) {
        // Each wave lasts 0.6, and the delays are spread evenly from 0 to length - 0.6, so the
        // last one ends at `length`: for 1.9 it starts at 1.3. This needs at least two colours, or
        // the division is by zero.
        waves.push_back(Gather(Sparkle(44, GemTone(color).light), 6, radius, 0.6)
                            .Turned(26 * color)
                            .Delayed((length - 0.6) * (color - 1) / (kGemColors - 1)));
    }
    return Group(waves);
}

Track Aura(double size)
{
    return Group({Track(Halo(192, kArc)).Additive().Sized(size / 192).Pulse(0.1, 0.3), SpinRays(size, kWhite)});
}

// The scale at which Charge leaves the ball and with which Hold and the final explosion take it
// over, so that it does not jump in between. Together with the 0.6 it makes 0.84, or about 101 for
// a ball of 120.
constexpr double kChargedScale = 1.4;

Movement Charge()
{
    // 1080 degrees is three full turns, so the ball ends upright, as it starts in the next
    // movement.
    const Track ball = Track(RainbowBall(120))
                           .Sized(0.6)
                           .Scale({{0, 1}, {0.2, 0.8}, {2, kChargedScale, Ease::Out}})
                           .Rotation({{0, 0}, {2, 1080, Ease::In}});
    return Once(
        2, {Aura(280).Scale({{0, 0.2}, {2, 1}}), Gathering(260, 1.9), Corona(110, 5).Spin().FadeIn(1.1, 0.5), ball});
}

/// Long enough for the bolts of a board full of one colour; their end cuts it short.
Movement Hold()
{
    return Once(16, {Aura(280), Corona(110, 5).Spin(8), Track(RainbowBall(120)).Sized(0.6 * kChargedScale).Spin(32)});
}

Movement PairBlast()
{
    constexpr double kLength = 2.2;
    std::vector<Track> balls;
    for (const double side : {-1, 1}) {
        // The two balls mirror each other: out to 110 by 0.5, held there until 1.3, and together
        // in the middle at 1.9. The swelling to 1.9 times their size follows the meeting.
        balls.push_back(
            Track(RainbowBall(120))
                .X({{0, 0}, {0.5, 110 * side, Ease::Out}, {1.3, 110 * side}, {1.9, 0, Ease::In}})
                .Scale({{0, 0.6}, {0.5, 1, Ease::Back}, {1.9, 1.1}, {2.05, 1.9, Ease::Out}, {kLength, 0.5, Ease::In}}));
    }
    const Track link = Lightning(200, 60).ShowBetween(0.4, 1.6);
    // The bolt and the balls turn as one group, which keeps the bolt stretched between them. The
    // flash is delayed by 1.9, the moment the balls meet, so a change to one time needs the other
    // changed too.
    return Once(kLength, {Aura(280).Scale({{0, 0.2}, {2, 2.2}}), Gathering(380, 2),
                          Corona(130, 8).Spin(-1).FadeIn(0.8, 0.5).Scale({{0.8, 1}, {2.1, 2.4}}),
                          Group({link, balls[0], balls[1]}).Rotation({{0, 0}, {1.9, 1260, Ease::In}}),
                          Flash(900, kWhite, 0.3).Delayed(1.9)});
}

void ColourBall(Book& out)
{
    // Movements carry no names here, only their place in the list. Inserting one shifts all those
    // after it, including the bolts that are appended below.
    std::vector<Movement> movements{
        Once(0.5, {Flash(170), Shockwave(170, kSunlight), Burst(Sparkle(24, kSunlight), 8, 70)}),
        Loop(1.2, {Aura(280), Track(RainbowBall(120)).Sized(1.2).Spin()}),
        Charge(),
        Hold(),
        Once(0.45, {Explosion(360, kBlue, 0.45), Track(RainbowBall(120)).Sized(0.6 * kChargedScale).Vanish(0)}),
    };
    for (const double length : {100, 200, 400, 800}) {
        // The loop is as long as the cycle in Lightning, 0.3, so the forks go on without a break.
        // Height grows far more slowly than length: 50.25 for a bolt of 100, 94 for one of 800.
        movements.push_back(Loop(0.3, {Lightning(length, 44 + length / 16)}));
    }
    movements.push_back(Loop(0.6, {Shockwave(130, kArc, 0.6), Track(Ring(88, 4, kWhite).Glow(kArc, 5)).Pulse(0.1, 0.3),
                                   Twinkles(90, 90, 4)}));
    movements.push_back(PairBlast());
    out.Animation("GameLayer/actions/PixieGemEffects.ExportJson", 82, 82, movements);
    out.Picture("GameLayer/ui_GameLayer_nl_g_01.png", Halo(200, kArc).With(Rays(200, kWhite, 10)).With(Sparkle(130)));
}

/// The liquid of the energy bar. Its surface meets its own mirror image at either end.
Drawing Liquid(double crests, double swell, const Paint& fill, Color foam)
{
    constexpr double kWidth = 400;
    constexpr double kHeight = 220;
    // The sides lie outside the canvas, so that only the surface is outlined.
    std::vector<Point> outline{{-10, -10}};
    for (double x = -10; x <= kWidth + 10; x += 5) {
        // With a whole number of crests the cosine is 1 at both x = 0 and x = 400, so the surface
        // is level there and joins its mirror image without a kink. For a swell of 7 it moves
        // between 203 and 217, which leaves 3 at the top for the foam line.
        outline.push_back({x, kHeight - 3 - swell * (1 + std::cos(2 * std::numbers::pi * crests * x / kWidth))});
    }
    outline.push_back({kWidth + 10, -10});
    return Polygon(kWidth, kHeight, outline, fill, {foam, 3});
}

Drawing Streak(Color color)
{
    // The outer stops are the same colour at zero alpha, so the streak fades out at the sides
    // without changing hue.
    return Box(32, 64, 0, Horizontal({color.Alpha(0), color, kWhite, color, color.Alpha(0)}));
}

void Energy(Book& out)
{
    out.Picture("GameLayer/ui_GameLayer_Power_Back.png",
                Liquid(3, 5, Vertical({kBlue.dark, kViolet.dark}), kBlue.light));
    out.Picture("GameLayer/ui_GameLayer_Power_Front.png",
                Liquid(2, 7, Vertical({kTeal.light, kTeal.dark, kBlue.dark}), kWhite));
    out.Picture("MainMenuLayer/Main_Light.png", Halo(72, kTeal.light).With(Sparkle(52)));
    out.Particles(
        "GameLayer/actions/PixieGemEnergy.plist", Sparkle(32, kTeal.light),
        {.maxParticles = 24, .life = {0.45, 0.15}, .startSize = {28, 8}, .startColor = kTeal.light, .additive = false});
    out.Picture("GameLayer/steak.png", Streak(kGold.light));
    for (int color = 1; color <= kGemColors; ++color) {
        out.Picture(Numbered("GameLayer/steak_%d.png", color), Streak(GemTone(color).dark));
    }
}

void Rewards(Book& out)
{
    out.Animation("GameLayer/actions/GemElementCreate.ExportJson", 120, 120,
                  {Once(0.9, {Track(Rays(150)).Additive().Pop(0, 0.25).FadeOut(0.2, 0.5),
                              Shockwave(150, kSunlight, 0.6), Burst(Sparkle(30, kSunlight), 8, 75, 0.9)})});
    // Squeezing the width to 0.12 and back makes the coin seem to turn. It stops short of 0 so
    // that an edge stays visible, and it ends at 1, where the loop starts again.
    out.Animation("GameLayer/actions/CoinSpin.ExportJson", 56, 56,
                  {Loop(0.5, {Track(Halo(100)).Additive(),
                              Track(Coin(56)).ScaleX({{0, 1}, {0.25, 0.12, Ease::In}, {0.5, 1, Ease::Out}})})});
}

Movement Praise(const std::string& word, const TextStyle& style, const Tone& tone)
{
    constexpr double kLength = 1.9;
    // The last key sits at kLength, so the word is still growing while the group around it fades.
    // It settles at a slight tilt of -4 degrees.
    const Track lettering = Track(Headline(word, 128, style))
                                .Scale({{0, 0}, {0.45, 1, Ease::Back}, {1.5, 1.08}, {kLength, 1.3, Ease::In}})
                                .Rotation({{0, -18}, {0.6, -4, Ease::Elastic}});
    // The fade is on the outer group, so all the parts go together: 1.55 and 0.35 add up to the
    // full 1.9. Change them along with kLength.
    return Once(kLength, {Group({Track(Halo(192, kInk.Alpha(0.7))).ScaleX({{0, 4.2}}).ScaleY({{0, 1.8}}).FadeIn(),
                                 Track(Rays(480, tone.light)).Additive().Pop().Spin(0.2),
                                 Burst(Star(52, tone), 12, 360, 1.1).Delayed(0.12), lettering,
                                 Twinkles(480, 170, 7).Delayed(0.3)})
                              .FadeOut(1.55, 0.35)});
}

void PraiseWords(Book& out)
{
    out.Animation("GameLayer/actions/dh_ziti.ExportJson", 600, 200,
                  {Praise("Good!", kGreenText, kGreen), Praise("Excellent!", kPinkText, kPink),
                   Praise("Nice!", kGoldText, kGold)});
}

const Recipes kRecipes{ColourBall, Energy, Rewards, PraiseWords};

} // namespace
} // namespace art
