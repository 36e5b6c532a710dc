#pragma once

#include "engine/services/Clock.h"
#include "engine/services/Mp3.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioDevice;
class Files;

/// One music track and any number of overlapping effects. Without a device it keeps the same books in silence.
class Audio {
public:
    /// Never 0.
    using EffectId = int;
    using Callback = std::function<void()>;
    enum class Channel { Music, Effect };

    Audio(const Files& files, const Clock& clock, bool useDevice);
    ~Audio();

    void PreloadMusic(const std::string& path);
    void PlayMusic(const std::string& path, bool loop);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    void SetMusicVolume(float volume);
    /// Empty when none was started or it was stopped.
    const std::string& MusicPath() const { return m_strMusic; }
    bool IsMusicPlaying() const;
    bool IsMusicPaused() const { return m_bMusicPaused; }

    void PreloadEffect(const std::string& path);
    void UnloadEffect(const std::string& path);
    EffectId PlayEffect(const std::string& path, bool loop = false, float volume = 1);
    /// Called on the main thread when the effect has played to its end; never for one that is stopped.
    void OnEffectFinished(EffectId id, Callback callback);
    void StopEffect(EffectId id);
    void StopAllEffects();
    /// Holds the effects that are playing now; those started afterwards play.
    void PauseAllEffects();
    void ResumeAllEffects();
    void SetEffectsVolume(float volume) { m_fEffectsVolume = volume; }
    bool IsEffectPlaying(EffectId id) const { return m_mapEffects.contains(id); }

    /// Ends the effects whose time is up. The engine calls it once a frame.
    void Update();

    /// Hears each sound as it starts.
    void SetObserver(std::function<void(Channel, const std::string&)> observer) { m_fnObserver = std::move(observer); }

private:
    struct Effect {
        Clock::Duration left;
        bool loop = false;
        bool paused = false;
        Callback finished;
    };

    /// How long a sound plays, as its check at its first use found; zero, with one error logged, for a missing or
    /// broken file.
    Clock::Duration Length(const std::string& path);
    void LoadEffect(const std::string& path);
    void PlayMusicOnDevice(const std::string& path, bool loop);
    void SetEffectsPaused(bool paused);
    void CountDown();

    const Files& m_files;
    const Clock& m_clock;
    std::unique_ptr<AudioDevice> m_pDevice;
    /// What each sound's check found; nothing to play for a broken one.
    std::map<std::string, Mp3Stream> m_mapSounds;
    std::map<EffectId, Effect> m_mapEffects;
    std::function<void(Channel, const std::string&)> m_fnObserver;
    Clock::Duration m_timeLastUpdate;
    std::string m_strMusic;
    Effect m_music{};
    EffectId m_nLastId = 0;
    float m_fEffectsVolume = 1;
    bool m_bMusicPaused = false;
};

/// The audio of the current Services.
Audio& GetAudio();

} // namespace engine
