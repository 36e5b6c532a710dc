/*
 * Turns a Tune into a looping Sound. Music checks that the melody fits the chords, lays one Bar
 * per chord end to end, then repeats that accompaniment under the melody until the loop is long
 * enough. ChordOfName supplies the tones that Figure picks by the pattern's digits, and step, an
 * eighth of a bar, is the unit of time throughout. A wrong word count or an unknown chord returns
 * early with just a failure message.
 */
#include "kit/Score.h"
#include "kit/Shapes.h"
#include "kit/Sound.h"

#include <array>
#include <cmath>

namespace art {
namespace {

constexpr int kStepsPerBar = 8;
constexpr double kShortestLoop = 30;
constexpr double kMusicLevel = 0.6;

/// One bar of accompaniment. In `backing` and `bass` a digit is a tone of the chord (0 root, 1 third, 2 fifth,
/// 3 top) and "c" the whole chord; "-" holds and "." rests.
struct Pattern {
    std::string_view backing;
    std::string_view bass;
    const char* drums;
    const char* fill;
    double padGain;
};

// In the order of `Groove`.
constexpr std::array<Pattern, 3> kPatterns{{
    {"02313231", "0---2---", "", "", 0.4},
    {"..c..c.c", "0-.02-0.", "C2 A#4 C#2 A#4 C2 A#4 C#2 A#4", "C2 A#4 C#2 A#4 C2 C4 C#4 C#4", 0.25},
    {"c.2c.2c2", "0.002.02", "C2 F#2 D2 F#2 C2 C2 D2 F#2", "C2 F#2 D2 F#2 D2 D2 C3 A2", 0.3},
}};

using Chord = std::array<int, 4>;

/// Voiced round middle C, so that the accompaniment never leaps.
std::optional<Chord> ChordOfName(std::string_view name)
{
    // TakePitchClass shortens name, so the checks that follow see only the suffix.
    const std::optional<int> pitchClass = TakePitchClass(name);
    if (!pitchClass || !(name.empty() || name == "m" || name == "7" || name == "m7")) {
        return std::nullopt;
    }
    // Roots run from 53 to 64: pitch classes 5 to 11 go below middle C, the others start at it.
    // Am7 has pitch class 9 and becomes 57, 60, 64, 67.
    const int root = (*pitchClass >= 5 ? 48 : 60) + *pitchClass;
    return Chord{root, root + (name.starts_with('m') ? 3 : 4), root + 7, root + (name.ends_with('7') ? 10 : 12)};
}

Sound Figure(Instrument instrument, std::string_view pattern, const Chord& chord, double step)
{
    Sound sound;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Dashes lengthen the note before them: in 0---2--- the first note has end 4 and lasts
        // 3.95 steps, which leaves a small gap before the next. After the last note the search
        // finds nothing, and min turns that into the pattern's size.
        const std::size_t end = std::min(pattern.find_first_not_of('-', i + 1), pattern.size());
        for (std::size_t tone = 0; tone < chord.size(); ++tone) {
            if (pattern[i] == static_cast<char>('0' + tone) || (pattern[i] == 'c' && tone < 3)) {
                sound.notes.push_back({instrument, step * static_cast<double>(i),
                                       step * (static_cast<double>(end - i) - 0.05), chord[tone], 1});
            }
        }
    }
    return sound;
}

Sound Bar(const Tune& tune, const Chord& chord, bool endsPhrase, double step)
{
    const Pattern& pattern = kPatterns.at(static_cast<std::size_t>(tune.groove));
    return Figure(tune.backing, pattern.backing, chord, step).Gain(0.45) +
           Figure(Instrument::Bass, pattern.bass, chord, step).Pitched(-24).Gain(0.42) +
           Figure(Instrument::Strings, "c-------", chord, step).Gain(pattern.padGain * 0.7) +
           Notes(Instrument::Drums, endsPhrase ? pattern.fill : pattern.drums, step).Gain(0.36);
}

} // namespace

Sound Music(const Tune& tune)
{
    const double step = 30 / tune.tempo;
    const std::vector<std::string> chords = ScoreWords(tune.chords);
    if (chords.empty() || ScoreWords(tune.melody).size() != chords.size() * kStepsPerBar) {
        return {.failure = "the melody needs eight words for each chord"};
    }
    Sound accompaniment;
    double length = 0;
    for (std::size_t bar = 0; bar < chords.size(); ++bar, length += step * kStepsPerBar) {
        const std::optional<Chord> chord = ChordOfName(chords[bar]);
        if (!chord) {
            return {.failure = '"' + chords[bar] + "\" is not a chord"};
        }
        accompaniment = std::move(accompaniment) + Bar(tune, *chord, bar % 4 == 3, step).After(length);
    }

    Sound music;
    // At tempo 120 a step is 0.25, so four chords make a length of 8 and need four passes. Two is
    // the least, so that even a long tune reaches the second lead.
    const int passes = std::max(2, static_cast<int>(std::ceil(kShortestLoop / length)));
    for (int pass = 0; pass < passes; ++pass) {
        const Sound lead = Notes(tune.lead, tune.melody, step).Gain(1.3);
        const Sound melody =
            pass % 2 == 0 ? lead : Notes(tune.secondLead, tune.melody, step).Gain(0.8) + lead.Gain(0.3);
        music = std::move(music) + (accompaniment + melody).After(pass * length);
    }
    // No player strikes every note alike.
    int index = 0;
    for (Note& note : music.notes) {
        // Scatter depends only on the index, so the gains vary between 0.85 and 1 but repeat
        // exactly on the next run.
        note.gain *= 0.85 + 0.15 * Scatter(index++);
    }
    music.loopLength = passes * length;
    return music.Pitched(tune.transpose).Level(kMusicLevel);
}

} // namespace art
