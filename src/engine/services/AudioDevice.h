#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

class Mp3WaveReader;

/// The sound card, through SDL2_mixer, which is handed sounds already decoded. Effects are kept by their paths.
class AudioDevice {
public:
    /// Null when there is no device.
    static std::unique_ptr<AudioDevice> Open();
    ~AudioDevice();

    void PlayMusic(const std::string& path, std::unique_ptr<Mp3WaveReader> track, bool loop);
    void StopMusic();
    void SetMusicPaused(bool paused);
    void SetMusicVolume(float volume);

    bool HasEffect(const std::string& path) const { return m_mapChunks.contains(path); }
    /// From a WAV file in memory, which it copies.
    void LoadEffect(const std::string& path, const std::string& wave);
    void UnloadEffect(const std::string& path);
    /// Plays nothing for an effect that was not loaded.
    void PlayEffect(int id, const std::string& path, bool loop, float volume);
    void StopEffect(int id);
    void StopAllEffects();
    void SetEffectsPaused(bool paused);

private:
    static constexpr int kVoices = 32;

    struct Music;

    AudioDevice();

    std::unique_ptr<Music> m_pMusic;
    std::map<std::string, Mix_Chunk*> m_mapChunks;
    /// The effect that each voice played last.
    std::array<int, kVoices> m_arrVoices{};
};

} // namespace engine
