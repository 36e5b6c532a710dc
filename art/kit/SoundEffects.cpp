/*
 * Composes the ready-made effects from sweeps, bells and short scores, layered with `+` and placed
 * with `After` and `Gain`. `Ding` is the bell that the chimes, coins and shimmers are made of, and
 * `Grains` supplies the crackle of noise. Loops that need unevenness take it from `Scatter`, each
 * with its own second argument so that their patterns differ. A `Gain` binds to the part it
 * follows, or to a whole sum when that sum was stored or returned first.
 */
#include "kit/Shapes.h"
#include "kit/Sound.h"

#include <algorithm>

namespace art::sfx {
namespace {

/// Short bursts of noise at uneven times and pitches, dying away.
Sound Grains(int count, double length, double hertz, double grainLength)
{
    Sound sound;
    for (int i = 0; i < count; ++i) {
        const double pitch = hertz * (0.6 + Scatter(i, 21));
        // Each grain starts within its own share of `length`. With six grains the gain falls from
        // 1 to about 0.42.
        sound = sound + Sweep(Wave::Noise, pitch, pitch * 0.7, grainLength, 0.002)
                            .After(length * (i + 0.7 * Scatter(i, 22)) / count)
                            .Gain(1 - 0.7 * i / count);
    }
    return sound;
}

} // namespace

Sound Click(int step)
{
    return Sweep(Wave::Sine, Hertz(step) * 0.8, Hertz(step) * 1.1, 0.08, 0.002) +
           Sweep(Wave::Triangle, Hertz(step + 5), Hertz(step + 5), 0.04, 0.001).Gain(0.3);
}

Sound Pop(int step)
{
    return Sweep(Wave::Sine, Hertz(step) * 0.45, Hertz(step) * 1.3, 0.07) + Ding(step, 0.22).After(0.025).Gain(0.6);
}

Sound Ding(int step, double length)
{
    return Sweep(Wave::Bell, Hertz(step), Hertz(step), length, 0.002);
}

Sound Chime(const std::vector<int>& steps, double gap)
{
    Sound sound;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The last bell rings longer to close the run. Comparing `i + 1` with the size avoids
        // subtracting from an unsigned zero when `steps` is empty, which gives a silent sound.
        sound = sound + Ding(steps[i], i + 1 == steps.size() ? 0.7 : 0.4).After(gap * static_cast<double>(i)).Gain(0.7);
    }
    return sound;
}

Sound Shimmer(double length, bool rising)
{
    Sound sound;
    const int count = std::max(4, static_cast<int>(length / 0.045));
    for (int i = 0; i < count; ++i) {
        // Whole-number division spreads the climb over the run: at the default length there are 13
        // bells, rising from 0 to 6 or falling from 7 to 0. The `i % 2 * 2` below adds a zigzag of
        // two steps.
        const int climb = 7 * (rising ? i : count - i) / count;
        sound = sound + Ding(3 + climb + i % 2 * 2, 0.3).After(length * i / count).Gain(0.25 + 0.2 * Scatter(i, 23));
    }
    return sound;
}

Sound Whoosh(double length, bool rising)
{
    // The attack takes half of `length`, so the noise swells instead of striking.
    return Sweep(Wave::Noise, rising ? 350 : 2400, rising ? 2600 : 320, length * 1.3, length * 0.5).Gain(0.7);
}

Sound Boom(double size)
{
    // A larger size starts lower and lasts longer: size 0.5 begins near 253 hertz for 0.4 seconds,
    // size 2 near 127 for 0.85.
    return Sweep(Wave::Triangle, 190 / (0.5 + size / 2), 40, 0.25 + 0.3 * size) +
           Sweep(Wave::Noise, 1100, 90, 0.2 + 0.45 * size).Gain(1.1) + Sweep(Wave::Noise, 3000, 900, 0.08).Gain(0.5);
}

Sound Thud()
{
    return Sweep(Wave::Triangle, 230, 90, 0.13, 0.002) + Sweep(Wave::Noise, 700, 300, 0.04).Gain(0.35);
}

Sound Crack(double brightness)
{
    // Duller material gets more thud: brightness 0.4 is held at 0.5 and gives a gain of 1, while
    // 2.5 gives 0.2. From 2 upwards, bells join in.
    const Sound crack = Grains(6, 0.18, 1500 * brightness, 0.08) + Thud().Gain(0.5 / std::max(brightness, 0.5));
    return brightness < 2 ? crack : crack + Chime({12, 10, 13}, 0.04).Gain(0.25);
}

Sound Zap(double length)
{
    return Sweep(Wave::Saw, 1500, 220, length).Gain(0.35) + Sweep(Wave::Sine, 2300, 500, length).Gain(0.3) +
           Grains(std::max(3, static_cast<int>(length * 26)), length * 0.8, 3200, 0.04).Gain(0.6);
}

Sound Boing(int step)
{
    return Sweep(Wave::Triangle, Hertz(step) * 0.5, Hertz(step) * 1.3, 0.16) +
           Sweep(Wave::Sine, Hertz(step) * 0.8, Hertz(step) * 1.5, 0.2).After(0.09).Gain(0.5);
}

Sound Splash(double length)
{
    Sound sound = Sweep(Wave::Noise, 2600, 1300, length, 0.04).Gain(0.35);
    // Drops fall every 0.06 seconds over the first 80% of the noise, which makes seven at the
    // default length.
    for (int i = 0; i * 0.06 < length * 0.8; ++i) {
        const double pitch = 500 + 700 * Scatter(i, 24);
        sound = sound + Sweep(Wave::Sine, pitch, pitch * 1.9, 0.06).After(i * 0.06).Gain(0.5);
    }
    return sound;
}

Sound Rustle(double length)
{
    return Grains(std::max(3, static_cast<int>(length * 22)), length, 3600, 0.1).Gain(0.6);
}

Sound Coin()
{
    return Ding(8, 0.12).Gain(0.7) + Ding(10, 0.4).After(0.06).Gain(0.7);
}

Sound Coins(int count)
{
    Sound sound;
    for (int i = 0; i < count; ++i) {
        sound = sound + Ding(8 + static_cast<int>(4 * Scatter(i, 25)), 0.2).After(0.06 * i + 0.02 * Scatter(i, 26));
    }
    return sound.Gain(0.55);
}

Sound Refuse()
{
    // The steps are E4 and C4. Each tone also sags in pitch, and the second enters before the
    // first has ended.
    return Sweep(Wave::Triangle, Hertz(-3), Hertz(-3) * 0.97, 0.16) +
           Sweep(Wave::Triangle, Hertz(-5), Hertz(-5) * 0.94, 0.26).After(0.11);
}

Sound Fanfare(int size)
{
    // Sizes below 1 count as 1, and those above 2 all get the longest version.
    if (size <= 1) {
        return Notes(Instrument::Trumpet, "G4 C5 E5+G5 - - -", 0.09) + Chime({3, 5, 8}, 0.09).Gain(0.4);
    }
    if (size == 2) {
        // The shimmer waits 0.6 seconds because the final C6 is the seventh word, at 6 * 0.1.
        // Moving words in the score means moving the shimmer too.
        return Notes(Instrument::Trumpet, "C5 E5 G5 C6 - G5 C6 - - - - -", 0.1) +
               Notes(Instrument::Strings, "C4+G4 - - F4+A4 - - C4+E4+G4 - - - - -", 0.1).Gain(0.7) +
               Shimmer(0.6).After(0.6).Gain(0.5);
    }
    // All parts share the step of 0.12 so that their words line up. The last C6 comes after twelve
    // words, at 1.44 seconds, where the cymbal and the shimmer join it.
    return Notes(Instrument::Trumpet, "G4 C5 E5 G5 - E5 A5 - F5 B5 - G5 C6 - - - - - - -", 0.12) +
           Notes(Instrument::Brass, ". . . C4+E4+G4 - - C4+F4+A4 - - D4+G4+B4 - - E4+G4+C5 - - - - - - -", 0.12)
               .Gain(0.6) +
           Notes(Instrument::Timpani, ". . . C3 - - F2 - - G2 G2 G2 C3 - - -", 0.12) +
           Notes(Instrument::Drums, "C#3 - - - - - - -", 0.12).After(1.44).Gain(0.5) +
           Shimmer(0.9).After(1.44).Gain(0.5);
}

Sound Sad()
{
    return Notes(Instrument::Clarinet, "G4 - E4 - D4 - C4 - A3 - - - -", 0.13) +
           Notes(Instrument::Harp, "C3+G3 - - - F3+A3 - - - A2+E3 - - - -", 0.13).Gain(0.8);
}

} // namespace art::sfx
