// The music. All of it is in C major or A minor, so that the effects are in tune with it.

#include "kit/Kit.h"

namespace art {
namespace {

// Sixteen chords stand against sixteen bars of melody, and a bar has eight slots, so chords and
// bars pair off one to one: the first bar, E5 G5 C6 G5 E5, is made of the notes of C, and the
// second, D5 G5 B5, of those of G. Add or drop a chord and its bar together.
void Map(Book& out)
{
    // The rows of the melody are joined into one string by the compiler. A row therefore ends in a
    // bar line and the next begins with a space, which keeps the notes at the seam apart. The
    // closing G7 leads back to the opening C, so the end joins onto the start.
    out.Audio(
        "sound/MainMenuBg.mp3",
        Music({.tempo = 104,
               .chords = "C G Am F C Dm G7 C  F G Em Am Dm G C G7",
               .melody = "E5 - G5 - C6 - G5 E5 | D5 - G5 - B5 - - . | C6 B5 A5 - E5 - A5 B5 | C6 - A5 - F5 - - . |"
                         " E5 - G5 - C6 - D6 E6 | F6 - D6 - A5 - D6 C6 | B5 - G5 A5 B5 - D6 - | C6 - - - . . G5 G5 |"
                         " A5 - - C6 A5 - F5 - | G5 - - B5 D6 - B5 - | G5 - E5 G5 B5 - G5 - | A5 - - - . E5 F5 G5 |"
                         " A5 - F5 A5 D6 - C6 - | B5 - G5 B5 D6 - - . | E6 - C6 - G5 - E5 - | D5 - F5 - G5 - . . ",
               .lead = Instrument::Marimba,
               .secondLead = Instrument::Flute,
               .backing = Instrument::Guitar}));
}

/// Heard for longest, while the player thinks: sparse and unhurried.
void Level(Book& out)
{
    // No groove is named here, so the default of Music holds. The level is set on the finished
    // tune, and so on lead, second lead and backing together, which leaves their balance as it
    // was.
    out.Audio(
        "sound/arcade.mp3",
        Music({.tempo = 96,
               .chords = "C Am F G C Am Dm7 G  Am Em F C Dm7 Em F G",
               .melody = "G4 . C5 D5 E5 - . . | E5 . D5 C5 A4 - . . | A4 . C5 D5 F5 - E5 C5 | D5 - - - . . . . |"
                         " G4 . C5 D5 E5 - G5 . | A5 . G5 E5 C5 - . . | D5 . F5 E5 D5 - C5 A4 | G4 - - - . . . . |"
                         " E5 - A5 - . G5 E5 . | G5 - E5 - . D5 B4 . | C5 - F5 - . G5 A5 . | G5 - - - . . E5 C5 |"
                         " D5 - F5 - A5 - F5 . | E5 - G5 - B5 - G5 . | A5 - G5 F5 E5 - C5 . | D5 - - - . . . . ",
               .lead = Instrument::Vibraphone,
               .secondLead = Instrument::Clarinet,
               .backing = Instrument::Pizzicato})
            .Level(0.85));
    // The fanfare comes first, and the two parts follow 2.4 later. Both have 18 steps of 0.18,
    // which is 3.24, so they end together; a step added to one must be added to the other. The
    // gain of 0.6 is on the bracketed pair and leaves the fanfare as it is.
    out.Audio("sound/win.mp3",
              sfx::Fanfare(3) + (Notes(Instrument::Celesta, "E5 G5 C6 - A5 C6 F6 - D6 B5 G5 B5 C6 - - - - -", 0.18) +
                                 Notes(Instrument::Strings,
                                       "C4+E4+G4 - - - C4+F4+A4 - - - D4+G4+B4 - - - C4+E4+G4+C5 - - - - -", 0.18))
                                    .Gain(0.6)
                                    .After(2.4));
}

// The harp climbs eleven notes in steps of 0.06 and so reaches its top C6 at 10 x 0.06 = 0.6,
// which is just when the shimmer comes in.
void Story(Book& out)
{
    out.Audio(
        "sound/New/MagicBook_Bgm.mp3",
        Music({.tempo = 80,
               .chords = "Am F C G Am F Dm Em",
               .melody = "A5 - C6 - E6 - - D6 | C6 - A5 - F5 - - . | G5 - C6 - E6 - G6 E6 | D6 - - - B5 - . . |"
                         " A5 - C6 - E6 - A6 G6 | F6 - E6 - C6 - A5 . | D6 - F6 - E6 - D6 C6 | B5 - - - G5 - . . ",
               .lead = Instrument::MusicBox,
               .secondLead = Instrument::Celesta,
               .groove = Groove::Calm}));
    // The studio's logo appears to a sweep of the harp.
    out.Audio("sound/Rain_Game.mp3",
              Notes(Instrument::Harp, "C4 D4 E4 G4 A4 C5 D5 E5 G5 A5 C6 - - - - - - - - -", 0.06) +
                  Notes(Instrument::Strings, "C4+G4+E5", 1.8).Gain(0.4) + sfx::Shimmer(0.9).After(0.6).Gain(0.5));
}

// The quickest of the tunes, at 126. Its eight chords begin and end on C.
void Turntable(Book& out)
{
    out.Audio(
        "sound/New/TwilightWheel_Bgm.mp3",
        Music({.tempo = 126,
               .chords = "C C F G7 C Am G7 C",
               .melody =
                   "C5 E5 G5 E5 C6 - G5 . | A5 G5 E5 G5 C5 - . . | F5 A5 C6 A5 F5 - A5 C6 | B5 A5 G5 F5 D5 - . . |"
                   " C5 E5 G5 E5 C6 - E6 . | E6 D6 C6 B5 A5 - E5 . | D5 F5 G5 B5 D6 - B5 G5 | C6 . G5 . C5 - . . ",
               .lead = Instrument::SteelDrums,
               .secondLead = Instrument::Xylophone,
               .backing = Instrument::ElectricPiano,
               .groove = Groove::Driving}));
}

// The two gardens are told apart by key and tempo: C major at 88 for the first, A minor at 108 for
// the second.
void Garden(Book& out)
{
    out.Audio("sound/New/GreenHouse_Bg.mp3",
              Music({.tempo = 88,
                     .chords = "C Em F C Dm Am F G",
                     .melody = "E5 - - G5 E5 D5 C5 - | B4 - E5 - G5 - - . | A5 - - G5 F5 - A5 - | G5 - E5 - - - . . |"
                               " F5 - - A5 F5 E5 D5 - | C5 - E5 - A5 - - . | A5 - G5 F5 C5 - F5 E5 | D5 - - - - - . . ",
                     .lead = Instrument::Ocarina,
                     .secondLead = Instrument::Kalimba,
                     .backing = Instrument::Guitar,
                     .groove = Groove::Calm}));
    // On tiptoe in someone else's garden.
    out.Audio(
        "sound/New/GreenHouse_FriendBg.mp3",
        Music({.tempo = 108,
               .chords = "Am Am Dm Em Am F G Am",
               .melody = "A4 . C5 . E5 . C5 . | A4 B4 C5 D5 E5 . . . | F5 . D5 . A4 . D5 F5 | E5 . B4 . G4 . . . |"
                         " A4 . C5 . E5 . A5 . | A5 G5 F5 E5 C5 . . . | D5 . B4 . G4 A4 B4 D5 | C5 . A4 . A4 . . . ",
               .lead = Instrument::Pizzicato,
               .secondLead = Instrument::Clarinet,
               .backing = Instrument::Marimba}));
}

// The functions above are local to their unnamed namespace and are reached through this list, so a
// new recipe must be added here as well.
const Recipes kRecipes{Map, Level, Story, Turntable, Garden};

} // namespace
} // namespace art
