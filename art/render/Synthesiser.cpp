/*
 * Renders a sound to interleaved stereo samples and encodes them as MP3. Synthesise makes a buffer
 * long enough for everything, adds the voices from its own oscillators, gives them echoes, and
 * then adds the notes that FluidSynth plays from a SoundFont. The mix is folded into a loop if it
 * is one, brought to an even loudness, and otherwise trimmed at the end. Each stage works on the
 * same buffer, so their order matters.
 */
#include "render/Synthesiser.h"

#include "kit/Packages.h"

#include <fluidsynth.h>
#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <random>
#include <stdexcept>

namespace art {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Seconds kept after the last voice or note, so that echoes and reverb can die away.
constexpr double kRingOut = 2;
/// The root mean square of a sound's loudest tenth of a second, and the highest that a sample may be.
constexpr double kLoudness = 0.17;
constexpr double kCeiling = 0.8;
constexpr float kSilence = 0.001f;

// Gives the index of a frame's left sample, so the result is even. Frames are rounded before
// doubling: at a rate of 44100, 0.1 seconds is 4410 frames and gives 8820. Times before zero count
// as zero.
std::size_t SampleAt(double seconds)
{
    return 2 * static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * kSampleRate));
}

// Makes one voice's tone, a sample at a time. It carries its phase and its filter's state from
// call to call, so each voice needs its own.
class Oscillator {
public:
    Oscillator(Wave wave, unsigned seed) : m_eWave(wave), m_noise(seed) {}

    double Next(double hertz, double age)
    {
        // The phase is summed up step by step and not worked out from the time, so a gliding pitch
        // causes no jumps.
        const double p = m_fPhase += kTurn * hertz / kSampleRate;
        // Only the first few overtones: soft, and free of aliasing.
        switch (m_eWave) {
        case Wave::Sine: return std::sin(p);
        case Wave::Triangle: return std::sin(p) - std::sin(3 * p) / 9 + std::sin(5 * p) / 25;
        case Wave::Square: return std::sin(p) + std::sin(3 * p) / 3 + std::sin(5 * p) / 6;
        case Wave::Saw: return std::sin(p) + std::sin(2 * p) / 2 + std::sin(3 * p) / 3 + std::sin(4 * p) / 5;
        // The overtones die away faster than the ground tone: after 0.1 seconds the first has
        // fallen from 0.3 to about 0.12 and the second from 0.2 to 0.01.
        case Wave::Bell:
            return std::sin(p) + 0.3 * std::exp(-9 * age) * std::sin(2 * p) +
                   0.2 * std::exp(-30 * age) * std::sin(4.07 * p);
        case Wave::Noise: break;
        }
        return BandOfNoise(hertz);
    }

private:
    /// A state-variable filter, made equally loud at any frequency.
    double BandOfNoise(double hertz)
    {
        // The cap keeps the tuning low enough for the filter to stay stable.
        const double tuning = 2 * std::sin(std::numbers::pi * std::min(hertz, 7000.0) / kSampleRate);
        const double white = 2.0 * static_cast<double>(m_noise()) / std::minstd_rand::max() - 1;
        m_fLow += tuning * m_fBand;
        m_fBand += tuning * (white - m_fLow - 0.7 * m_fBand);
        // A low tuning lets a narrower band through, and so less power; dividing by its root makes
        // up for that. The frequency must be above zero.
        return m_fBand * 0.9 / std::sqrt(tuning);
    }

    Wave m_eWave;
    std::minstd_rand m_noise;
    double m_fPhase = 0;
    double m_fLow = 0;
    double m_fBand = 0;
};

void PlayVoice(const Voice& voice, unsigned seed, Samples& samples)
{
    Oscillator oscillator(voice.wave, seed);
    // Leaves at least a tenth of the length for the decay, so the division below cannot be by
    // zero.
    const double attack = std::min(voice.attack, voice.length * 0.9);
    const std::size_t first = SampleAt(voice.start);
    for (std::size_t i = 0; i < SampleAt(voice.length); i += 2) {
        const double age = static_cast<double>(i) / 2 / kSampleRate;
        const double decay = (age - attack) / (voice.length - attack);
        // Rises in a straight line to 1, then falls to exactly 0 at the end, so that the voice
        // stops without a click. Halfway through the decay it is at about 0.14.
        const double envelope = age < attack ? age / attack : std::exp(-2.5 * decay) * (1 - decay);
        // Glides by equal ratios, as the ear hears pitch: from 200 to 800, the halfway point is
        // 400. Both ends must be above zero.
        const double hertz = voice.fromHertz * std::pow(voice.toHertz / voice.fromHertz, age / voice.length);
        const auto value = static_cast<float>(0.25 * voice.gain * envelope * oscillator.Next(hertz, age));
        samples[first + i] += value;
        samples[first + i + 1] += value;
    }
}

/// Two faint echoes on either side give dry tones some room.
void AddRoom(Samples& samples)
{
    // Echoes are taken from this copy, or the later ones would repeat the earlier ones.
    const Samples dry = samples;
    for (const auto& [delay, side, gain] :
         {std::tuple{0.047, 0u, 0.14f}, {0.071, 1u, 0.13f}, {0.113, 0u, 0.06f}, {0.149, 1u, 0.05f}}) {
        const std::size_t offset = SampleAt(delay);
        // The offset is even, so each side echoes only itself: side 0 is the left, 1 the right.
        for (std::size_t i = offset + side; i < samples.size(); i += 2) {
            samples[i] += gain * dry[i - offset];
        }
    }
}

/// Gives each instrument a channel of its own, spread from left to right.
std::map<Instrument, int> AssignChannels(const std::vector<Note>& notes, fluid_synth_t* synth, int soundFont)
{
    constexpr int kPan = 10;
    constexpr int kReverb = 91;
    std::map<Instrument, int> channels;
    for (const Note& note : notes) {
        const int channel = static_cast<int>(channels.size());
        // For an instrument seen before, emplace changes nothing and the set-up is skipped.
        if (channels.emplace(note.instrument, channel).second) {
            const int program = static_cast<int>(note.instrument);
            const bool isDrums = note.instrument == Instrument::Drums;
            // The drums' number selects a bank, and any other instrument's a preset in bank 0.
            fluid_synth_program_select(synth, channel, soundFont, isDrums ? program : 0, isDrums ? 0 : program);
            // Channels 0, 1 and 2 get 48, 64 and 80, which is left, middle and right; then it
            // starts over.
            fluid_synth_cc(synth, channel, kPan, 64 + (channel % 3 - 1) * 16);
            fluid_synth_cc(synth, channel, kReverb, note.instrument == Instrument::Bass ? 10 : 60);
        }
    }
    return channels;
}

void PlayNotes(const std::vector<Note>& notes, Samples& samples)
{
    // Declared before the synth, so that the settings are destroyed after it.
    const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(),
                                                                                       delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(settings.get(), "synth.gain", 0.9);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.5);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(new_fluid_synth(settings.get()),
                                                                              delete_fluid_synth);
    const int soundFont = fluid_synth_sfload(synth.get(), packages::SoundFont().c_str(), 1);
    if (soundFont == FLUID_FAILED) {
        throw std::runtime_error("cannot load " + packages::SoundFont());
    }
    const std::map<Instrument, int> channels = AssignChannels(notes, synth.get(), soundFont);

    // A velocity of 0 ends a note.
    std::multimap<std::size_t, std::pair<const Note*, int>> events;
    // Events are sorted by time, and those at one time keep the order in which they were put in.
    // If a note is listed before one that begins where it ends, its end comes first and does not
    // cut off the new one. A gain of 0.25 gives velocity 52; the lower limit of 1 keeps a faint
    // note from counting as an end.
    for (const Note& note : notes) {
        events.insert(
            {SampleAt(note.start), {&note, std::clamp(static_cast<int>(105 * std::sqrt(note.gain)), 1, 127)}});
        events.insert({SampleAt(note.start + note.length), {&note, 0}});
    }
    Samples played(samples.size());
    std::size_t done = 0;
    // Renders from where the last call stopped up to `end`, so a note starts on its exact frame.
    // Left and right go to alternate places of one buffer.
    const auto playUntil = [&](std::size_t end) {
        fluid_synth_write_float(synth.get(), static_cast<int>((end - done) / 2), played.data() + done, 0, 2,
                                played.data() + done, 1, 2);
        done = end;
    };
    for (const auto& [at, event] : events) {
        playUntil(at);
        fluid_synth_noteon(synth.get(), channels.at(event.first->instrument), event.first->key, event.second);
    }
    // Lets the last notes ring out to the end of the buffer.
    playUntil(played.size());
    std::ranges::transform(samples, played, samples.begin(), std::plus());
}

void Normalise(Samples& samples, double level)
{
    const std::size_t window = SampleAt(0.1);
    double energy = 0;
    double loudest = 0;
    double peak = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A running sum over the last tenth of a second: each new sample enters and the one that
        // falls out of the window leaves.
        energy += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
        loudest = std::max(loudest, energy);
        peak = std::max<double>(peak, std::abs(samples[i]));
    }
    // A NaN does not get into the peak, because std::max then keeps its first argument, but it
    // stays in the energy, where the second test finds it.
    if (!(peak > 1e-5) || !std::isfinite(energy)) {
        throw std::runtime_error("the sound is silent");
    }
    // The smaller gain wins. At level 1, a loudness of 0.05 asks for 3.4, but a peak of 0.4 allows
    // only 2, so the sound is doubled.
    const double gain = std::min(level * kLoudness / std::sqrt(loudest / static_cast<double>(window)), kCeiling / peak);
    for (float& sample : samples) {
        sample *= static_cast<float>(gain);
    }
}

// Adds what rings on past the loop's end to its beginning, so that the repeat has no gap. The
// length must be even to keep left and right apart, and above zero.
void WrapAround(Samples& samples, std::size_t length)
{
    for (std::size_t i = length; i < samples.size(); ++i) {
        samples[i % length] += samples[i];
    }
    samples.resize(length);
}

void TrimSilence(Samples& samples)
{
    // Decoders need a few frames to recognise a stream.
    const std::size_t shortest = SampleAt(0.15);
    while (samples.size() > shortest && std::abs(samples.back()) < kSilence) {
        // Removes both samples of a frame, or the sides would swap.
        samples.resize(samples.size() - 2);
    }
}

} // namespace

Samples Synthesise(const Sound& sound)
{
    // A loop is at least as long as its stated length, even if its sounds end earlier.
    double length = sound.loopLength;
    for (const Voice& voice : sound.voices) {
        length = std::max(length, std::max(voice.start, 0.0) + voice.length);
    }
    for (const Note& note : sound.notes) {
        length = std::max(length, note.start + note.length);
    }
    Samples samples(SampleAt(length + kRingOut));
    unsigned seed = 0;
    for (const Voice& voice : sound.voices) {
        // Each voice gets a seed of its own, so two noises differ, yet the same sound comes out
        // the same every time.
        PlayVoice(voice, ++seed, samples);
    }
    // Done before the notes are added, because they bring reverb of their own from the synth.
    AddRoom(samples);
    if (!sound.notes.empty()) {
        PlayNotes(sound.notes, samples);
    }

    // Folding adds samples together and can raise the peak, so it comes before the loudness is
    // set.
    if (sound.loopLength > 0) {
        WrapAround(samples, SampleAt(sound.loopLength));
    }
    Normalise(samples, sound.level);
    // The silence limit is meant for the final loudness, so this comes last. A loop is left alone,
    // as trimming would change its period.
    if (sound.loopLength == 0) {
        TrimSilence(samples);
    }
    return samples;
}

std::string EncodeMp3(const Samples& samples)
{
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_brate(lame.get(), 128);
    lame_set_quality(lame.get(), 7);
    lame_init_params(lame.get());

    // The encoder's own worst case.
    const int frames = static_cast<int>(samples.size() / 2);
    // Five quarters of the frames plus 7200 bytes, and 7200 more for the flush: 1000 frames get
    // 15650.
    const int room = frames * 5 / 4 + 2 * 7200;
    std::string mp3(static_cast<std::size_t>(room), '\0');
    auto* const bytes = reinterpret_cast<unsigned char*>(mp3.data());
    const int body = lame_encode_buffer_interleaved_ieee_float(lame.get(), samples.data(), frames, bytes, room);
    // A failed encode is passed on as the tail, so that one check covers both steps.
    const int tail = body < 0 ? body : lame_encode_flush(lame.get(), bytes + body, room - body);
    if (tail < 0) {
        throw std::runtime_error("the MP3 encoder failed");
    }
    // Once all is encoded, this fills in the info frame that the encoder set aside at the start of
    // the stream. It goes over bytes already counted, so the size does not grow.
    lame_get_lametag_frame(lame.get(), bytes, mp3.size());
    mp3.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return mp3;
}

} // namespace art
