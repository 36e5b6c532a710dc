// The sounds of matches, specials and praise.

#include "kit/Kit.h"

namespace art {
namespace {

using namespace sfx;

// Each further combo moves the pop and both chime notes up by one step and adds 0.02 to the level.
// Combo 1 has step 0 and level 0.62, combo 10 has step 9 and level 0.8.
void Matches(Book& out)
{
    for (int combo = 1; combo <= 10; ++combo) {
        const int step = combo - 1;
        out.Audio(Numbered("sound/comb_%d.mp3", combo),
                  (Pop(step) + Chime({step, step + 2}, 0.05).Gain(0.7)).Level(0.6 + 0.02 * combo));
    }
    out.Audio("sound/SweetBreak.mp3", (Crack(2.2).Gain(0.6) + Pop(5)).Level(0.4));
    out.Audio("sound/GenerateSpecial.mp3", (Pop(0) + Shimmer(0.3) + Ding(10).After(0.25).Gain(0.7)).Level(0.75));
    out.Audio("sound/Gemstone_PixieGem_Create.mp3",
              (Splash(0.3).Gain(0.4) + Notes(Instrument::Harp, "C5 E5 G5 C6 E6 G6 - -", 0.05)).Level(0.8));
    out.Audio("sound/New/FirstLevel_ElementLine.mp3", (Whoosh(0.7).Gain(0.6) + Shimmer(0.7)).Level(0.55));
}

// The sweep climbs eight steps from `step`, so a caller shifts the whole launch in pitch with one
// number.
Sound RocketLaunch(int step)
{
    return Thud().Gain(0.5) + Whoosh(0.35) + Sweep(Wave::Triangle, Hertz(step), Hertz(step + 8), 0.3).Gain(0.35);
}

void RocketsAndBombs(Book& out)
{
    // The ten launches start at steps -3 to 6.
    for (int number = 1; number <= 10; ++number) {
        out.Audio(Numbered("sound/blast_line_%d.mp3", number), RocketLaunch(number - 4).Level(0.55));
    }
    // One sounds for each ring of a bomb, all at once: the first is the bang, the others its debris.
    out.Audio("sound/ice_break_0.mp3", (Boom(1) + Crack(1.2).Gain(0.5)).Level(0.85));
    // Rings further out get a smaller boom, a higher crack value and a later start: ring 1 has
    // 1.1, 1.9 and 0.04, ring 3 has 0.7, 2.7 and 0.12. The start times are part of the files
    // because all are played together.
    for (int ring = 1; ring <= 3; ++ring) {
        out.Audio(Numbered("sound/ice_break_%d.mp3", ring),
                  (Boom(1.3 - 0.2 * ring) + Crack(1.5 + 0.4 * ring).Repeated(3, 0.06, 2).Gain(0.6))
                      .After(0.04 * ring)
                      .Level(0.55));
    }
    // The second rocket starts 0.09 after the first and three steps higher, so that two launches
    // can be told apart.
    out.Audio("sound/blast_line_two.mp3", RocketLaunch(-3) + RocketLaunch(0).After(0.09) + Boom(0.6).Gain(0.6));
    out.Audio("sound/big_blast_line.mp3", Boom(1.7) + RocketLaunch(-5).Repeated(3, 0.07, 5).Gain(0.5));
    out.Audio("sound/TwoSpecial.mp3",
              Boom(2) + Boom(1.1).After(0.16).Gain(0.7) + Shimmer(0.5, false).After(0.2).Gain(0.3));
    out.Audio("sound/New/Gemstone_ButterflyGem_blast.mp3",
              (Rustle(0.4).Gain(0.5) + Notes(Instrument::Flute, "G5 A5 G5 A5 C6 E6 -", 0.05) + Pop(7).After(0.2))
                  .Level(0.65));
}

/// A rising hum that breaks into `release` after `seconds`.
Sound BuildUp(double seconds, const Sound& release)
{
    return Sweep(Wave::Triangle, Hertz(-10), Hertz(5), seconds * 1.15, seconds * 0.85).Gain(0.4) +
           Shimmer(seconds).Gain(0.6) + release.After(seconds);
}

void ColourBalls(Book& out)
{
    // Sounds do not follow the game's speed, so each is cut for the speed at which it is heard.
    constexpr double kUsualSpeed = 1.8;
    // Dividing by the speed turns game time into real time: 2 at speed 1.8 becomes a build-up of
    // about 1.11.
    out.Audio("sound/New/Gemstone_PixieGem_blast.mp3", BuildUp(2 / kUsualSpeed, Zap(0.6)).Level(0.85));
    const Sound thunder = Zap(0.5) + Boom(2) + Shimmer(0.8, false).After(0.1).Gain(0.5);
    // The first entry spells out the pair type, and the braces after it take theirs from it. The
    // build-ups last about 1.22, 1.47 and 1.1, while the thunder is the same in all three.
    for (const auto& [name, speed] : {std::pair("super", kUsualSpeed), {"super15", 1.5}, {"super2", 2.0}}) {
        out.Audio(std::string("sound/Lighting_") + name + ".mp3", BuildUp(2.2 / speed, thunder));
    }
}

/// Praise is sung, a note to a syllable.
Sound Cheer(const std::string& tune, const std::string& chord)
{
    return (Notes(Instrument::Ocarina, tune, 0.1) + Notes(Instrument::Choir, chord + " - - - - - -", 0.1).Gain(0.8))
        .After(0.12)
        .Level(0.8);
}

void Praise(Book& out)
{
    out.Audio("sound/GameComboNotice.mp3",
              (Whoosh(0.2).Gain(0.6) + Chime({5, 7, 8, 10}, 0.04).After(0.08)).Level(0.55));
    out.Audio("sound/SayGood.mp3", Cheer("G5 C6 - - -", "C4+E4+G4"));
    out.Audio("sound/GernarateSpecialWord0.mp3", Cheer("E5 A5 G5 - -", "E4+G4+C5"));
    out.Audio("sound/SayNice.mp3", Cheer("A5 D6 - C6 - -", "A3+E4+A4"));
    out.Audio("sound/SayExcellent.mp3", Cheer("C6 . G5 C6 E6 - - -", "G4+C5+E5"));
}

// A new function must be listed here too, since nothing else in these recipes refers to it.
const Recipes kRecipes{Matches, RocketsAndBombs, ColourBalls, Praise};

} // namespace
} // namespace art
