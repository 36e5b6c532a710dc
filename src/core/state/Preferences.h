#pragma once

/// Sound, music and game speed. The two switches are not saved: every run starts with both on.
class Preferences {
public:
    int GetSoundStatus() const { return m_nSoundStatus; }
    void SetSoundStatus(int status) { m_nSoundStatus = status; }
    int GetMusicStatus() const { return m_nMusicStatus; }
    void SetMusicStatus(int status) { m_nMusicStatus = status; }
    float GetGameSpeedTime() const { return m_fSpeedTime; }
    void SaveGameSpeedTime(float speed);
    void SaveSpeedScaleFlag();

    int m_nSoundStatus = 1;
    int m_nMusicStatus = 1;
    float m_fSpeedTime = 2.0f;
    int m_nSpeedTimeFlag = 0; ///< The speed button has been used.
};
