#pragma once

#include <string>
#include <vector>

namespace art {

enum class Wave {
    Sine,
    Triangle,
    Square,
    Saw,
    /// A sine with the overtones of struck glass.
    Bell,
    /// Noise in a band round the frequency.
    Noise
};

/// General MIDI programs.
enum class Instrument {
    Piano = 0,
    ElectricPiano = 4,
    Celesta = 8,
    Glockenspiel = 9,
    MusicBox = 10,
    Vibraphone = 11,
    Marimba = 12,
    Xylophone = 13,
    TubularBells = 14,
    Guitar = 24,
    Bass = 32,
    Pizzicato = 45,
    Harp = 46,
    Timpani = 47,
    Strings = 48,
    Choir = 52,
    Trumpet = 56,
    Trombone = 57,
    Horn = 60,
    Brass = 61,
    Bassoon = 70,
    Clarinet = 71,
    Flute = 73,
    PanFlute = 75,
    Ocarina = 79,
    Pad = 89,
    Kalimba = 108,
    SteelDrums = 114,
    Woodblock = 115,
    Birds = 123,
    Applause = 126,
    /// Each note is another drum: C2 kick, D2 snare, F#2 hi-hat, C#3 cymbal.
    Drums = 128
};

/// A synthesised tone that glides from one frequency to another and dies away.
struct Voice {
    Wave wave;
    double start;
    double length;
    double fromHertz;
    double toHertz;
    double attack;
    double gain;
};

/// A note of a sampled instrument.
struct Note {
    Instrument instrument;
    double start;
    double length;
    int key;
    double gain;
};

/// The description of a sound. `a + b` plays both. Every sound is baked to the same loudness, so `Gain` balances
/// the parts of one sound and `Level` sets the whole against the others.
struct Sound {
    [[nodiscard]] Sound After(double seconds) const;
    [[nodiscard]] Sound Gain(double factor) const;
    [[nodiscard]] Sound Pitched(int semitones) const;
    /// So many times, each `gap` later and `semitones` higher than the last.
    [[nodiscard]] Sound Repeated(int times, double gap, int semitones = 0) const;
    [[nodiscard]] Sound Level(double factor) const;

    std::vector<Voice> voices = {};
    std::vector<Note> notes = {};
    double level = 1;
    /// If not 0, the sound is this long and what rings on past its end is heard at its start.
    double loopLength = 0;
    std::string failure = {};
};

Sound operator+(Sound first, const Sound& second);

/// The game's scale is C major pentatonic. Step 0 is C5, 5 the octave above; steps may be negative.
int KeyOfStep(int step);
double Hertz(int step);

Sound Sweep(Wave wave, double fromHertz, double toHertz, double length, double attack = 0.004);
/// One word every `step` seconds: a note ("C5", "F#4", "Bb3"), a chord ("C4+E4+G4"), "-" to hold or "." to rest.
/// "|" is ignored.
Sound Notes(Instrument instrument, const std::string& score, double step = 0.1);

/// Ready-made effects, tuned to the scale.
namespace sfx {

Sound Click(int step = 2);
Sound Pop(int step = 0);
Sound Ding(int step = 5, double length = 0.5);
/// Bells on these steps, one after another.
Sound Chime(const std::vector<int>& steps = {0, 2, 3, 5}, double gap = 0.07);
/// A quick run of tiny bells, for magic.
Sound Shimmer(double length = 0.6, bool rising = true);
Sound Whoosh(double length = 0.3, bool rising = true);
/// Size 0.5 is a firecracker, 2 shakes the board.
Sound Boom(double size = 1);
Sound Thud();
/// Something breaks: brightness 0.4 is stone, 1 wood, 2.5 ice.
Sound Crack(double brightness = 1);
Sound Zap(double length = 0.4);
Sound Boing(int step = -3);
Sound Splash(double length = 0.5);
Sound Rustle(double length = 0.35);
Sound Coin();
Sound Coins(int count = 6);
/// A gentle "no".
Sound Refuse();
/// Size 1 is a flourish of under a second, 2 a reward, 3 a victory of three seconds.
Sound Fanfare(int size = 2);
Sound Sad();

} // namespace sfx

enum class Groove {
    /// Broken chords and a pad, no drums.
    Calm,
    /// Chords off the beat, a walking bass, light percussion.
    Bouncy,
    /// A running bass and a full beat.
    Driving
};

/// A piece of music in four-four time.
struct Tune {
    double tempo = 108;
    /// Semitones.
    int transpose = 0;
    /// One to a bar: "C Am F G7 Bb".
    std::string chords;
    /// As for `Notes`, eight words to a bar.
    std::string melody;
    Instrument lead = Instrument::Marimba;
    /// Takes the melody on every second time through.
    Instrument secondLead = Instrument::Flute;
    Instrument backing = Instrument::Harp;
    Groove groove = Groove::Bouncy;
};

/// The tune arranged, and repeated into a seamless loop of 30 seconds or more.
Sound Music(const Tune& tune);

} // namespace art
