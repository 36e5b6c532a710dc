#include "engine/services/Audio.h"

#include "engine/services/AudioDevice.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "engine/services/Mp3Length.h"

#include <vector>

namespace engine {

using namespace std::chrono_literals;

Audio::Audio(const Files& files, const Clock& clock, bool useDevice)
    : m_files(files), m_clock(clock), m_pDevice(useDevice ? AudioDevice::Open() : nullptr),
      m_timeLastUpdate(clock.Steady())
{
}

Audio::~Audio() = default;

void Audio::PreloadMusic(const std::string& path)
{
    Length(path);
}

void Audio::PlayMusic(const std::string& path, bool loop)
{
    if (m_fnObserver)
        m_fnObserver(Channel::Music, path);
    m_music = {.left = Length(path), .loop = loop};
    m_strMusic = path;
    m_bMusicPaused = false;
    if (m_pDevice && m_music.left > 0s)
        m_pDevice->PlayMusic(m_files.FullPath(path), loop);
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
    return m_music.left > 0s && !m_bMusicPaused;
}

void Audio::PreloadEffect(const std::string& path)
{
    if (Length(path) > 0s && m_pDevice)
        m_pDevice->LoadEffect(m_files.FullPath(path));
}

void Audio::UnloadEffect(const std::string& path)
{
    if (m_pDevice)
        m_pDevice->UnloadEffect(m_files.FullPath(path));
}

Audio::EffectId Audio::PlayEffect(const std::string& path, bool loop, float volume)
{
    if (m_fnObserver)
        m_fnObserver(Channel::Effect, path);
    const EffectId id = ++m_nLastId;
    const Clock::Duration length = Length(path);
    m_mapEffects[id] = {.left = length, .loop = loop && length > 0s};
    if (m_pDevice && length > 0s)
        m_pDevice->PlayEffect(id, m_files.FullPath(path), loop, volume * m_fEffectsVolume);
    return id;
}

void Audio::OnEffectFinished(EffectId id, Callback callback)
{
    if (const auto effect = m_mapEffects.find(id); effect != m_mapEffects.end())
        effect->second.finished = std::move(callback);
}

void Audio::StopEffect(EffectId id)
{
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
    std::vector<EffectId> ended;
    for (const auto& [id, effect] : m_mapEffects) {
        if (effect.left <= 0s)
            ended.push_back(id);
    }
    for (const EffectId id : ended) {
        // An earlier callback may have stopped it.
        const auto effect = m_mapEffects.extract(id);
        if (effect && effect.mapped().finished)
            effect.mapped().finished();
    }
}

Clock::Duration Audio::Length(const std::string& path)
{
    const auto [entry, isNew] = m_mapLengths.try_emplace(path);
    if (isNew) {
        const auto bytes = m_files.Read(path);
        entry->second = bytes && Mp3IsWhole(*bytes) ? Mp3Length(*bytes) : 0s;
        if (entry->second == 0s)
            LogErrorOnce("The sound {} is {}.", path, bytes ? "broken" : "missing");
    }
    return entry->second;
}

} // namespace engine
