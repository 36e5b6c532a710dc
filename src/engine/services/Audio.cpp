/*
 * Plays music and effects, timing them by the clock and not by the device. Length measures a sound
 * file once, PlayMusic and PlayEffect start from that length, CountDown takes off the time passed,
 * and Update ends the effects that have run out and calls their callbacks. The device may be null:
 * the bookkeeping goes on without sound. Unless Update is called regularly, no effect ends by
 * itself.
 */
#include "engine/services/Audio.h"

#include "engine/services/AudioDevice.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace engine {

using namespace std::chrono_literals;

// The last update starts at the present clock reading, so the first CountDown takes off no time
// from before construction.
Audio::Audio(const Files& files, const Clock& clock, bool useDevice)
    : m_files(files), m_clock(clock), m_pDevice(useDevice ? AudioDevice::Open() : nullptr),
      m_timeLastUpdate(clock.Steady())
{
}

Audio::~Audio() = default;

void Audio::PreloadMusic(const std::string& path)
{
    // Only measures the file and caches the result; the track is decoded as it plays.
    Length(path);
}

void Audio::PlayMusic(const std::string& path, bool loop)
{
    // Comes before the file is looked up, so the observer also hears of missing sounds and of
    // plays without a device.
    if (m_fnObserver)
        m_fnObserver(Channel::Music, path);
    m_music = {.left = Length(path), .loop = loop};
    m_strMusic = path;
    m_bMusicPaused = false;
    // A missing or broken track has no length. The device is then stopped, or the previous track
    // would play on.
    if (m_pDevice && m_music.left > 0s)
        PlayMusicOnDevice(path, loop);
    else if (m_pDevice)
        m_pDevice->StopMusic();
}

void Audio::StopMusic()
{
    m_strMusic.clear();
    m_music = {};
    m_bMusicPaused = false;
    if (m_pDevice)
        m_pDevice->StopMusic();
}

void Audio::PauseMusic()
{
    m_bMusicPaused = !m_strMusic.empty();
    if (m_pDevice)
        m_pDevice->SetMusicPaused(true);
}

void Audio::ResumeMusic()
{
    // Must come before the flag is cleared, so that the time spent paused is not taken off the
    // track.
    CountDown();
    m_bMusicPaused = false;
    if (m_pDevice)
        m_pDevice->SetMusicPaused(false);
}

void Audio::SetMusicVolume(float volume)
{
    if (m_pDevice)
        m_pDevice->SetMusicVolume(volume);
}

bool Audio::IsMusicPlaying() const
{
    // A looping track keeps its full length, as CountDown skips it.
    return m_music.left > 0s && !m_bMusicPaused;
}

void Audio::PreloadEffect(const std::string& path)
{
    if (Length(path) > 0s && m_pDevice)
        LoadEffect(path);
}

void Audio::UnloadEffect(const std::string& path)
{
    if (m_pDevice)
        m_pDevice->UnloadEffect(path);
}

void Audio::LoadEffect(const std::string& path)
{
    // Callers must have checked that there is a device.
    if (m_pDevice->HasEffect(path))
        return;
    if (const auto bytes = m_files.Read(path)) {
        if (const auto wave = DecodeMp3(*bytes))
            m_pDevice->LoadEffect(path, *wave);
    }
}

Audio::EffectId Audio::PlayEffect(const std::string& path, bool loop, float volume)
{
    if (m_fnObserver)
        m_fnObserver(Channel::Effect, path);
    const EffectId id = ++m_nLastId;
    const Clock::Duration length = Length(path);
    // A sound without length is never looped, so the next Update ends it and its callback still
    // runs.
    m_mapEffects[id] = {.left = length, .loop = loop && length > 0s};
    if (m_pDevice && length > 0s) {
        LoadEffect(path);
        m_pDevice->PlayEffect(id, path, loop, volume * m_fEffectsVolume);
    }
    return id;
}

void Audio::OnEffectFinished(EffectId id, Callback callback)
{
    if (const auto effect = m_mapEffects.find(id); effect != m_mapEffects.end())
        effect->second.finished = std::move(callback);
}

void Audio::StopEffect(EffectId id)
{
    // The callback goes with the entry and is not run.
    m_mapEffects.erase(id);
    if (m_pDevice)
        m_pDevice->StopEffect(id);
}

void Audio::StopAllEffects()
{
    m_mapEffects.clear();
    if (m_pDevice)
        m_pDevice->StopAllEffects();
}

void Audio::PauseAllEffects()
{
    SetEffectsPaused(true);
}

void Audio::ResumeAllEffects()
{
    SetEffectsPaused(false);
}

void Audio::SetEffectsPaused(bool paused)
{
    // Counts the time so far under the old state. With the last update at 10 s, a pause at 10.5 s
    // takes off 0.5 s and a resume at 12 s takes off nothing.
    CountDown();
    for (auto& [id, effect] : m_mapEffects)
        effect.paused = paused;
    if (m_pDevice)
        m_pDevice->SetEffectsPaused(paused);
}

void Audio::CountDown()
{
    const Clock::Duration now = m_clock.Steady();
    const Clock::Duration passed = now - std::exchange(m_timeLastUpdate, now);
    if (!m_music.loop && !m_bMusicPaused)
        m_music.left -= passed;
    for (auto& [id, effect] : m_mapEffects) {
        if (!effect.loop && !effect.paused)
            effect.left -= passed;
    }
}

void Audio::Update()
{
    CountDown();
    // The ids are gathered first, because callbacks may start or stop effects and so change the
    // map.
    std::vector<EffectId> ended;
    for (const auto& [id, effect] : m_mapEffects) {
        if (effect.left <= 0s)
            ended.push_back(id);
    }
    for (const EffectId id : ended) {
        // An earlier callback may have stopped it.
        const auto effect = m_mapEffects.extract(id);
        // The extracted handle owns the callback, which therefore stays alive while it runs, even
        // if it stops all effects.
        if (effect && effect.mapped().finished)
            effect.mapped().finished();
    }
}

Clock::Duration Audio::Length(const std::string& path)
{
    // A failure is cached too, as a default Mp3Stream, so a bad file is not read here again.
    const auto [entry, isNew] = m_mapSounds.try_emplace(path);
    if (isNew) {
        const auto bytes = m_files.Read(path);
        entry->second = (bytes ? CheckMp3(*bytes) : std::nullopt).value_or(Mp3Stream{});
        if (entry->second.frames == 0)
            LogErrorOnce("The sound {} is {}.", path, bytes ? "broken" : "missing");
    }
    return entry->second.Length();
}

// Length must have been called for the path, since at() needs its entry in m_mapSounds.
void Audio::PlayMusicOnDevice(const std::string& path, bool loop)
{
    // A track is decoded as it plays: a long one would take tens of milliseconds to decode whole.
    if (auto bytes = m_files.Read(path))
        m_pDevice->PlayMusic(path, std::make_unique<Mp3WaveReader>(std::move(*bytes), m_mapSounds.at(path)), loop);
    else
        m_pDevice->StopMusic();
}

} // namespace engine
