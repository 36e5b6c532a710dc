#include "engine/services/Audio.h"

#include "engine/services/AudioDevice.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "engine/services/Mp3Sound.h"

#include <algorithm>
#include <optional>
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
    Length(path, Channel::Music);
}

void Audio::PlayMusic(const std::string& path, bool loop)
{
    if (m_fnObserver)
        m_fnObserver(Channel::Music, path);
    m_music = {.left = Length(path, Channel::Music), .loop = loop};
    m_strMusic = path;
    m_bMusicPaused = false;
    if (m_pDevice && m_music.left > 0s)
        m_pDevice->PlayMusic(path, Decoded(path, Channel::Music), loop);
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
    if (Length(path, Channel::Effect) > 0s && m_pDevice)
        LoadEffect(path);
}

void Audio::UnloadEffect(const std::string& path)
{
    if (m_pDevice)
        m_pDevice->UnloadEffect(path);
}

void Audio::LoadEffect(const std::string& path)
{
    if (m_pDevice->HasEffect(path))
        return;
    if (const auto sound = Decoded(path, Channel::Effect))
        m_pDevice->LoadEffect(path, *sound);
}

Audio::EffectId Audio::PlayEffect(const std::string& path, bool loop, float volume)
{
    if (m_fnObserver)
        m_fnObserver(Channel::Effect, path);
    const EffectId id = ++m_nLastId;
    const Clock::Duration length = Length(path, Channel::Effect);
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

Clock::Duration Audio::Length(const std::string& path, Channel channel)
{
    const auto [entry, isNew] = m_mapLengths.try_emplace(path);
    if (isNew) {
        const auto bytes = m_files.Read(path);
        std::optional<Mp3Sound> sound = bytes ? DecodeMp3(*bytes) : std::nullopt;
        entry->second = sound ? sound->Length() : 0s;
        if (entry->second == 0s)
            LogErrorOnce("The sound {} is {}.", path, bytes ? "broken" : "missing");
        else if (m_pDevice)
            Keep(channel, path, std::make_shared<const Mp3Sound>(std::move(*sound)));
    }
    return entry->second;
}

std::shared_ptr<const Mp3Sound> Audio::Decoded(const std::string& path, Channel channel)
{
    const auto kept = std::ranges::find(m_dequeKept, path, &Kept::path);
    if (kept != m_dequeKept.end()) {
        std::shared_ptr<const Mp3Sound> sound = kept->sound;
        m_dequeKept.erase(kept);
        Keep(channel, path, sound);
        return sound;
    }
    const auto bytes = m_files.Read(path);
    std::optional<Mp3Sound> sound = bytes ? DecodeMp3(*bytes) : std::nullopt;
    if (!sound)
        return nullptr;
    auto shared = std::make_shared<const Mp3Sound>(std::move(*sound));
    Keep(channel, path, shared);
    return shared;
}

void Audio::Keep(Channel channel, const std::string& path, std::shared_ptr<const Mp3Sound> sound)
{
    constexpr int kKeptEffects = 1;
    constexpr int kKeptTracks = 2;
    m_dequeKept.push_front({channel, path, std::move(sound)});
    int effects = 0;
    int tracks = 0;
    std::erase_if(m_dequeKept, [&](const Kept& kept) {
        return kept.channel == Channel::Music ? ++tracks > kKeptTracks : ++effects > kKeptEffects;
    });
}

} // namespace engine
