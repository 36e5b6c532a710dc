/*
 * Builds animation tracks from still drawings: pieces that fly or fall, flashes of light, loops, a
 * box that opens and a curtain that closes or parts. Many makes the numbered copies; a copy takes
 * its direction from Spoke or its place from a grid, and varies by Scatter of its index, so no
 * state is kept between copies. Larger tracks such as Explosion and Opening group the smaller ones
 * and give them shares of a single length, so a change of length stretches the parts together.
 */
#include "kit/Effects.h"

#include "kit/Shapes.h"

#include <cmath>
#include <functional>

namespace art {
namespace {

/// Soft lights are drawn once at this size and scaled by their tracks.
constexpr double kLightSize = 192;

// The index is all that tells the copies apart. With a count of 0 make is never called, so a
// callback that divides by the count, as Spoke does, is not reached.
Track Many(int count, const std::function<Track(int)>& make)
{
    std::vector<Track> tracks;
    for (int i = 0; i < count; ++i) {
        tracks.push_back(make(i));
    }
    return Group(tracks);
}

// Each copy starts from its own sector of 360 / count degrees and is moved on by 0.6 of a sector
// times its Scatter value: of 8 copies, number 2 gets 90 degrees plus 27 times that value.
// Distance and angle use different second arguments so that they do not vary together.
Point Spoke(int index, int count, double radius)
{
    return Polar(radius * (0.65 + 0.35 * Scatter(index, 5)), 360 * (index + 0.6 * Scatter(index, 6)) / count);
}

// Neighbours turn opposite ways, since index % 2 * 2 - 1 is -1 for even and 1 for odd copies. Both
// keys must use the same Scatter value, or the turn would no longer be exactly `degrees`.
Track Tumbling(const Track& piece, int index, double length, double degrees)
{
    return piece.Rotation(
        {{0, 360 * Scatter(index, 7)}, {length, 360 * Scatter(index, 7) + degrees * (index % 2 * 2 - 1)}});
}

Track Curtain(const Drawing& piece, Color backing, double length, double width, double height, bool closing)
{
    // Rows lie at most 0.55 of a piece apart, so they overlap. For a height of 1500 and pieces 200
    // high this is 13 + 2 = 15 rows. The 2 also keeps rows - 1, a divisor below, above 0. The
    // piece must have a width and a height above 0.
    const int rows = static_cast<int>(height / (piece.Height() * 0.55)) + 2;
    // Rounding up each half and doubling gives an even number, so both sides get equally many
    // pieces: a width of 760 and pieces 200 wide give 2 * 3 = 6.
    const int columns = 2 * static_cast<int>(std::ceil(width / 2 / (piece.Width() * 0.7)));
    // Dividing by 15 rather than the box's 16 makes the sheet a fifteenth larger than the area, so
    // its edges lie outside.
    const Track sheet = Track(Box(16, 16, 0, backing)).ScaleX({{0, width / 15}}).ScaleY({{0, height / 15}});
    const Track pieces = Many(rows * columns, [&](int i) {
        const int row = i / columns;
        // Odd rows are shifted by 0.4 of a column, like bricks. With 6 columns, column 2 stays
        // left of the middle in either kind of row (2.3 and 2.7 of 6) and column 3 right of it, so
        // x is never 0 and its sign picks the side.
        const double x = width * ((i % columns + 0.3 + 0.4 * (row % 2)) / columns - 0.5);
        // Takes the sign of x, so that a piece moves on its own side and does not cross the
        // middle. The 0.7 of a piece beyond half the width leaves room for pieces enlarged up to
        // 1.4 times.
        const double away = std::copysign(width / 2 + piece.Width() * 0.7, x);
        const double start = length * 0.25 * Scatter(i, 8);
        const Track placed = Track(piece).At(x, height * (0.5 - row / (rows - 1.0))).Sized(1 + 0.25 * Scatter(i, 9));
        return closing ? placed.X({{start, away}, {start + length * 0.75, 0, Ease::Out}})
                       : placed.X({{start, 0}, {start + length * 0.75, away, Ease::In}});
    });
    // The sheet must change while the pieces hide it: closing, it fades in from 0.45 to 0.85 of
    // the length, when they are well on their way in; opening, it is gone at 0.45, before they
    // have left.
    return Group(
        {closing ? sheet.FadeIn(length * 0.45, length * 0.4) : sheet.FadeOut(length * 0.1, length * 0.35), pieces});
}

} // namespace

Track Burst(const Drawing& piece, int count, double radius, double length)
{
    return Many(count, [&](int i) {
        const Point end = Spoke(i, count, radius);
        return Tumbling(piece, i, length, 140)
            .Sized(0.7 + 0.4 * Scatter(i, 4))
            .Fly(0, 0, end.x, end.y, 0, length, Ease::Out)
            .Scale({{0, 0.3}, {length * 0.25, 1.1, Ease::Out}, {length, 0.3, Ease::In}})
            .FadeOut(length * 0.65, length * 0.35);
    });
}

// Height runs in two legs to look like a toss. For an end.y of 0 and a radius of 70 a piece rises
// to 28 at 35 % of the length, then drops to -70. Starting at a fifth of the way out keeps the
// pieces from lying in one heap at time 0.
Track Shatter(const Drawing& piece, int count, double radius, double length)
{
    return Many(count, [&](int i) {
        const Point end = Spoke(i, count, radius);
        return Tumbling(piece, i, length, 260)
            .Sized(0.6 + 0.5 * Scatter(i, 4))
            .X({{0, end.x * 0.2}, {length, end.x * 1.1, Ease::Out}})
            .Y({{0, end.y * 0.2},
                {length * 0.35, radius * 0.4 + end.y * 0.45, Ease::Out},
                {length, end.y * 0.5 - radius, Ease::In}})
            .FadeOut(length * 0.7, length * 0.3);
    });
}

// Runs Spoke backwards: the end point of a Burst is the start here. The fade in the last 15 %
// removes the copies as they meet at the centre.
Track Gather(const Drawing& piece, int count, double radius, double length)
{
    return Many(count, [&](int i) {
        const Point start = Spoke(i, count, radius);
        return Track(piece)
            .Fly(start.x, start.y, 0, 0, 0, length, Ease::In)
            .FadeIn(0, length * 0.3)
            .FadeOut(length * 0.85, length * 0.15);
    });
}

Track Shockwave(double size, Color color, double length)
{
    // The same colour at zero opacity, so that the gradient fades without shifting in hue. The
    // clear stops in the middle leave a ring, and the last one softens its outer edge.
    const Color none = color.Alpha(0);
    return Track(Disc(kLightSize, Radial({none, none, none, none, none, color.Alpha(0.15), color.Alpha(0.45),
                                          color.Lighter(0.5), none})))
        .Sized(size / kLightSize)
        .Scale({{0, 0.15}, {length, 1, Ease::Out}})
        .FadeOut(length * 0.4, length * 0.6);
}

Track Flash(double size, Color color, double length)
{
    // Fading starts at 30 % of the length, before full size at 40 %, so the light never stands
    // still.
    return Track(Halo(kLightSize, color))
        .Additive()
        .Sized(size / kLightSize)
        .Scale({{0, 0.3}, {length * 0.4, 1, Ease::Out}})
        .FadeOut(length * 0.3, length * 0.7);
}

Track Explosion(double size, const Tone& tone, double length)
{
    const Track star = Track(StarShape(kLightSize, 10, 0.55, Radial({kWhite, kSunlight, tone.light, tone.dark})))
                           .Sized(size * 0.75 / kLightSize)
                           .Scale({{0, 0.1}, {length * 0.4, 1, Ease::Out}})
                           .FadeOut(length * 0.25, length * 0.35);
    // The parts end one after another: for a length of 0.6 the star is gone at 0.36, the flash at
    // 0.42, the shockwave at 0.48 and the sparks at 0.6. Rounding gives nearby sizes the same
    // spark picture: 200 and 204 both ask for 34.
    return Group({Shockwave(size, tone.light, length * 0.8), star, Flash(size, tone.light, length * 0.7),
                  Burst(Sparkle(std::round(14 + size / 10), tone.light), 10, size * 0.55, length)});
}

Track Smoke(double size, Color color, double length)
{
    const Drawing puff = Disc(std::round(size * 0.42), Radial({color, color, color.Alpha(0.85), color.Alpha(0)}));
    return Many(7, [&](int i) {
        const Point end = Spoke(i, 7, size * 0.36);
        return Track(puff)
            .Fly(0, 0, end.x, end.y + size * 0.08, 0, length, Ease::Out)
            .Scale({{0, 0.4}, {length, 1.25, Ease::Out}})
            .FadeOut(length * 0.35, length * 0.65);
    });
}

Track Confetti(double radius, double length)
{
    const std::array tones{kRed, kGold, kGreen, kBlue, kPink, kViolet};
    // The index modulo 6 deals the tones out evenly, six pieces to each. The radius is varied
    // again before Spoke varies it, which fills the inside of the circle too.
    return Many(36, [&](int i) {
        const Point end = Spoke(i, 36, radius * (0.4 + 0.7 * Scatter(i, 11)));
        return Tumbling(Box(20, 12, 3, tones[static_cast<std::size_t>(i) % tones.size()]), i, length, 600)
            .X({{0, 0}, {length * 0.35, end.x * 0.85, Ease::Out}, {length, end.x * 1.1}})
            .Y({{0, 0},
                {length * 0.3, end.y * 0.7 + radius * 0.35, Ease::Out},
                {length, end.y * 0.7 - radius * 0.6, Ease::In}})
            .FadeOut(length * 0.75, length * 0.25);
    });
}

Track Frames(const std::vector<Drawing>& frames, double secondsEach)
{
    const int count = static_cast<int>(frames.size());
    return Many(count, [&](int i) {
        const Track frame = frames[static_cast<std::size_t>(i)];
        // The last picture gets no end time, so it stays. Three frames of 0.1 seconds show from 0
        // to 0.1, from 0.1 to 0.2, and from 0.2 on.
        return i + 1 < count ? frame.ShowBetween(i * secondsEach, (i + 1) * secondsEach)
                             : frame.Delayed(i * secondsEach);
    });
}

Track SpinRays(double size, Color color)
{
    // The rays alternate in width, so the picture repeats every sixth of a turn.
    const Track rays = Track(Rays(2 * kLightSize, color)).Sized(size / kLightSize / 2);
    // The two layers turn opposite ways. Each must turn by a whole number of sixths, or the loop
    // would jump.
    return Group({rays.Spin(1.0 / 6), rays.Sized(size / kLightSize / 2.8).Turned(15).Additive().Spin(-1.0 / 6)});
}

Track Twinkles(double width, double height, int count, Color color)
{
    return Many(count, [&](int i) {
        const double start = 0.55 * Scatter(i, 12);
        // Starts and ends at 0, so the cycle repeats without a jump. Even for a Scatter value of 1
        // the glint is over at 0.55 + 0.44 = 0.99, before the closing key.
        const Keys glint{{0, 0}, {start, 0}, {start + 0.2, 1, Ease::Out}, {start + 0.44, 0, Ease::In}, {1, 0}};
        return Track(Sparkle(36, color))
            .At(width * ((i + 0.5) / count - 0.5), height * (std::fmod(0.2 + i * 0.618, 1.0) - 0.5))
            .Sized(0.6 + 0.5 * Scatter(i, 13))
            .Cycle(Track::kScaleX, glint, 1.3)
            .Cycle(Track::kScaleY, glint, 1.3);
    });
}

Track Spinner(double size, Color color)
{
    constexpr int kDots = 10;
    Drawing dots(size, size);
    for (int i = 0; i < kDots; ++i) {
        const Point at = Polar(size * 0.39, 360.0 * i / kDots);
        // Dots grow and become more opaque round the ring, from a share of 0.1 to 1, which makes
        // the tail. The largest reaches 0.39 + 0.105 = 0.495 of the size from the centre, just
        // inside the canvas.
        const double share = (i + 1.0) / kDots;
        dots = dots.With(Disc(size * (0.08 + 0.13 * share), color.Alpha(0.2 + 0.8 * share)), at.x, at.y);
    }
    return Track(dots).Spin();
}

Track Waiting(const Container& box)
{
    const Keys rattle{{0, 0}, {0.6, 0}, {0.66, -6}, {0.73, 6}, {0.8, -5}, {0.87, 3}, {0.94, 0}, {1, 0}};
    const Drawing closed = box.Closed();
    return Group(
        {Track(closed).Cycle(Track::kRotation, rattle, 1.6).Idle(), Twinkles(closed.Width(), closed.Height(), 4)});
}

// At the default length of 1.2 the lid leaves at 0.54, and its flight and its fade both end at
// 1.002. The shaking lasts until 0.405. Flash and sparks are built to last `rest` and then delayed
// by `burst`, so they end with the whole.
Track Opening(const Container& box, double length)
{
    const double size = box.base.Width();
    const double burst = length * 0.45;
    const double rest = length - burst;
    const Track lid = Track(box.lid)
                          .Fly(0, 0, size * 0.35, size * 0.85, burst, rest * 0.7, Ease::Out)
                          .Rotation({{burst, 0}, {length, 50, Ease::Out}})
                          .FadeOut(burst + rest * 0.35, rest * 0.35);
    return Group({Group({SpinRays(size * 2.2)}).Pop(burst, rest * 0.6),
                  Group({box.base, lid}).Shake(0, burst * 0.75).Squash(burst * 0.7, rest * 0.7),
                  Group({Flash(size * 1.8, kSunlight, rest), Burst(Sparkle(44, kSunlight), 12, size, rest)})
                      .At(0, size * 0.1)
                      .Delayed(burst)});
}

Track StandingOpen(const Container& box)
{
    const double size = box.base.Width();
    // The rays' factor 2.2 is also the one in Opening; if they differed, the rays would change
    // size where this track follows that one.
    return Group({SpinRays(size * 2.2), box.base, Twinkles(size * 1.3, size).At(0, size * 0.3)});
}

Track Cover(const Drawing& piece, Color backing, double length, double width, double height)
{
    return Curtain(piece, backing, length, width, height, true);
}

Track Uncover(const Drawing& piece, Color backing, double length, double width, double height)
{
    return Curtain(piece, backing, length, width, height, false);
}

} // namespace art
