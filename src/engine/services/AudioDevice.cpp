#include "engine/services/AudioDevice.h"

#include "engine/services/Log.h"
#include "engine/services/Mp3Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEveryVoice = -1;
constexpr int kForEver = -1;

int MixerVolume(float volume)
{
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

} // namespace

/// SDL_mixer streams the track from the decoded samples, which it holds for as long as it plays.
struct AudioDevice::Music {
    explicit Music(std::shared_ptr<const Mp3Sound> decoded)
        : sound(std::move(decoded)),
          track(Mix_LoadMUSType_RW(SDL_RWFromConstMem(sound->wave.data(), static_cast<int>(sound->wave.size())),
                                   MUS_WAV, 1))
    {
    }
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;
    ~Music() { Mix_FreeMusic(track); }

    std::shared_ptr<const Mp3Sound> sound;
    Mix_Music* track;
};

std::unique_ptr<AudioDevice> AudioDevice::Open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0)
            return std::unique_ptr<AudioDevice>(new AudioDevice);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    LogWarning("No audio device ({}); the game runs silent.", SDL_GetError());
    return nullptr;
}

AudioDevice::AudioDevice()
{
    Mix_AllocateChannels(kVoices);
}

AudioDevice::~AudioDevice()
{
    StopMusic();
    for (const auto& [path, chunk] : m_mapChunks)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::PlayMusic(const std::string& path, std::shared_ptr<const Mp3Sound> sound, bool loop)
{
    m_pMusic.reset();
    if (!sound)
        return;
    m_pMusic = std::make_unique<Music>(std::move(sound));
    if (!m_pMusic->track || Mix_PlayMusic(m_pMusic->track, loop ? kForEver : 1) != 0)
        LogErrorOnce("The sound {} is broken: {}.", path, Mix_GetError());
    Mix_ResumeMusic();
}

void AudioDevice::StopMusic()
{
    m_pMusic.reset();
}

void AudioDevice::SetMusicPaused(bool paused)
{
    if (paused)
        Mix_PauseMusic();
    else
        Mix_ResumeMusic();
}

void AudioDevice::SetMusicVolume(float volume)
{
    Mix_VolumeMusic(MixerVolume(volume));
}

void AudioDevice::LoadEffect(const std::string& path, const Mp3Sound& sound)
{
    const auto [entry, isNew] = m_mapChunks.try_emplace(path);
    if (isNew) {
        // SDL_mixer converts the samples to the device's own rate and format as it copies them.
        entry->second = Mix_LoadWAV_RW(SDL_RWFromConstMem(sound.wave.data(), static_cast<int>(sound.wave.size())), 1);
        if (!entry->second)
            LogErrorOnce("The sound {} is broken: {}.", path, Mix_GetError());
    }
}

void AudioDevice::UnloadEffect(const std::string& path)
{
    if (const auto entry = m_mapChunks.extract(path))
        Mix_FreeChunk(entry.mapped());
}

void AudioDevice::PlayEffect(int id, const std::string& path, bool loop, float volume)
{
    const auto entry = m_mapChunks.find(path);
    Mix_Chunk* chunk = entry != m_mapChunks.end() ? entry->second : nullptr;
    if (!chunk)
        return;
    // With every voice busy, the oldest effect gives way.
    int voice = Mix_GroupAvailable(kEveryVoice);
    if (voice < 0)
        voice = static_cast<int>(std::ranges::min_element(m_arrVoices) - m_arrVoices.begin());
    m_arrVoices[voice] = id;
    Mix_Volume(voice, MixerVolume(volume));
    Mix_PlayChannel(voice, chunk, loop ? kForEver : 0);
}

void AudioDevice::StopEffect(int id)
{
    if (const auto voice = std::ranges::find(m_arrVoices, id); voice != m_arrVoices.end())
        Mix_HaltChannel(static_cast<int>(voice - m_arrVoices.begin()));
}

void AudioDevice::StopAllEffects()
{
    Mix_HaltChannel(kEveryVoice);
}

void AudioDevice::SetEffectsPaused(bool paused)
{
    if (paused)
        Mix_Pause(kEveryVoice);
    else
        Mix_Resume(kEveryVoice);
}

} // namespace engine
