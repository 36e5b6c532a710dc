#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

/// The sound card, through SDL2_mixer. Paths are full paths.
class AudioDevice {
public:
    /// Null when there is no device.
    static std::unique_ptr<AudioDevice> Open();
    ~AudioDevice();

    void PlayMusic(const std::string& file, bool loop);
    void StopMusic();
    void SetMusicPaused(bool paused);
    void SetMusicVolume(float volume);

    Mix_Chunk* LoadEffect(const std::string& file);
    void UnloadEffect(const std::string& file);
    void PlayEffect(int id, const std::string& file, bool loop, float volume);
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
