#pragma once

#include <map>
#include <string>

#include "base/Singleton.h"

/// Plays music and effects, obeying the player's two switches. Effects are always played in their MP3 form.
class CAudioMgr : public Singleton<CAudioMgr> {
public:
    /// Remembers the track even while the music is off, so that switching it on can start it. An empty path, the
    /// track recorded before any scene chose one, plays nothing.
    void PlayBgMusic(const std::string& path, bool loop);
    void StopCurrentBgMusic(bool release);
    void PauseBgMusic();
    void ResumeBgMusic();
    void preLoadMusic(const std::string& path);

    /// Returns the effect's id, or 0 while sound is off.
    int PlayEffect(const std::string& path);
    void StopEffect(int id);
    void StopAllEffect();
    void PauseAllEffects();
    void ResumeAllEffects();
    void preLoadEffect(const std::string& path);
    /// Forgets an effect that has ended.
    void EndCallBack(int id, const std::string& path);

    /// The id of the first effect started with each path, until that effect ends.
    const std::map<std::string, int>& PlayingEffects() const { return m_mapPlayingEffect; }
    static std::string AsMp3(const std::string& path);

private:
    std::map<std::string, int> m_mapPlayingEffect;
};
