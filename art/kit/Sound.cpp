/*
 * Builds and edits descriptions of sounds as lists of synthesised voices and instrument notes;
 * nothing is played here. `Notes` splits a score into words, then into names, and turns each name
 * into a key, while `Sweep` makes a single voice. The editing methods leave their own object alone
 * and return a changed copy, so calls can be chained, and `+` joins the results. A bad score
 * throws nothing: its message travels in `failure`, which the edits and `+` carry along.
 */
#include "kit/Sound.h"

#include "kit/Score.h"

#include <array>
#include <cmath>
#include <sstream>

namespace art {
namespace {

constexpr int kOctave = 12;

// Exactly one octave digit from 0 to 8 must follow the pitch class. "Bb3" gives pitch class 10,
// then (3 + 1) * 12 + 10 = 58.
std::optional<int> KeyOfName(std::string_view name)
{
    const std::optional<int> pitchClass = TakePitchClass(name);
    if (!pitchClass || name.size() != 1 || name[0] < '0' || name[0] > '8') {
        return std::nullopt;
    }
    return (name[0] - '0' + 1) * kOctave + *pitchClass;
}

template <typename Change>
Sound Changed(Sound sound, Change change)
{
    for (Voice& voice : sound.voices) {
        change(voice);
    }
    for (Note& note : sound.notes) {
        change(note);
    }
    return sound;
}

} // namespace

std::vector<std::string> ScoreWords(const std::string& score)
{
    std::vector<std::string> words;
    std::istringstream stream(score);
    for (std::string word; stream >> word;) {
        if (word != "|") {
            words.push_back(word);
        }
    }
    return words;
}

// The letter's place in the string is its pitch class, the blanks keeping room for the black keys.
// What was read is cut from `word`, so the caller goes on with the rest; on failure `word` is
// unchanged. Cb gives -1 and B# gives 12, which still lead to the right key once the octave is
// added.
std::optional<int> TakePitchClass(std::string_view& word)
{
    const std::size_t natural = word.empty() ? std::string_view::npos : std::string_view("C D EF G A B").find(word[0]);
    if (natural == std::string_view::npos) {
        return std::nullopt;
    }
    word.remove_prefix(1);
    const int accidental = word.starts_with('#') - word.starts_with('b');
    word.remove_prefix(accidental != 0 ? 1 : 0);
    return static_cast<int>(natural) + accidental;
}

Sound Sound::After(double seconds) const
{
    return Changed(*this, [seconds](auto& part) { part.start += seconds; });
}

Sound Sound::Gain(double factor) const
{
    return Changed(*this, [factor](auto& part) { part.gain *= factor; });
}

Sound Sound::Pitched(int semitones) const
{
    Sound sound = *this;
    const double ratio = std::exp2(static_cast<double>(semitones) / kOctave);
    for (Voice& voice : sound.voices) {
        voice.fromHertz *= ratio;
        voice.toHertz *= ratio;
    }
    for (Note& note : sound.notes) {
        // A drum's key chooses the drum, so shifting it would change the instrument and not the
        // pitch.
        note.key += note.instrument == Instrument::Drums ? 0 : semitones;
    }
    return sound;
}

Sound Sound::Repeated(int times, double gap, int semitones) const
{
    Sound all = *this;
    for (int i = 1; i < times; ++i) {
        // `+` multiplies levels, so each copy is first brought back to level 1; otherwise three
        // copies at level 2 would end at 8.
        all = std::move(all) + After(i * gap).Pitched(i * semitones).Level(1 / level);
    }
    return all;
}

Sound Sound::Level(double factor) const
{
    Sound sound = *this;
    sound.level *= factor;
    return sound;
}

// The first failure is the one kept, and `loopLength` stays that of `first`.
Sound operator+(Sound first, const Sound& second)
{
    first.voices.insert(first.voices.end(), second.voices.begin(), second.voices.end());
    first.notes.insert(first.notes.end(), second.notes.begin(), second.notes.end());
    first.level *= second.level;
    first.failure = first.failure.empty() ? second.failure : first.failure;
    return first;
}

int KeyOfStep(int step)
{
    constexpr int kC5 = 72;
    constexpr std::array kScale{0, 2, 4, 7, 9};
    // Adding 5 keeps the degree from 0 to 4 for negative steps: -3 gives degree 2, then 72 - 12 +
    // 4 = 64.
    const int degree = (step % 5 + 5) % 5;
    return kC5 + (step - degree) / 5 * kOctave + kScale[static_cast<std::size_t>(degree)];
}

double Hertz(int step)
{
    return 440 * std::exp2((KeyOfStep(step) - 69.0) / kOctave);
}

Sound Sweep(Wave wave, double fromHertz, double toHertz, double length, double attack)
{
    return {.voices = {{wave, 0, length, fromHertz, toHertz, attack, 1}}};
}

Sound Notes(Instrument instrument, const std::string& score, double step)
{
    Sound sound;
    std::size_t firstHeld = 0;
    double time = 0;
    for (const std::string& word : ScoreWords(score)) {
        if (word != "-") {
            // A hold leaves this index alone, so the last word's notes grow further. After a rest
            // no notes lie past it, and a hold only prolongs the silence.
            firstHeld = sound.notes.size();
        }
        std::istringstream chord(word == "-" || word == "." ? "" : word);
        for (std::string name; std::getline(chord, name, '+');) {
            const std::optional<int> key = KeyOfName(name);
            if (!key) {
                return {.failure = '"' + word + "\" is not a note"};
            }
            // The negative start leaves a small gap before the next note: held for two steps of
            // 0.1, a note lasts 0.195.
            sound.notes.push_back({instrument, time, -step * 0.05, *key, 1});
        }
        for (std::size_t i = firstHeld; i < sound.notes.size(); ++i) {
            sound.notes[i].length += step;
        }
        time += step;
    }
    return sound;
}

} // namespace art
