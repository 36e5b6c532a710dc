#pragma once

#include <array>

/// The weekend event: eight levels with three lives of its own.
class LightSkyState {
public:
    static constexpr int kLightSkyLevels = 8;
    static constexpr int kLightSkyLives = 3;
    static constexpr int kLightSkyRecoverSeconds = 7200;

    /// Open from Friday noon to Sunday night; the weekend's first check starts a fresh period.
    bool CheckLightSkyOpen();
    bool CheckSkyHaveHealth();
    /// After a lost level: without lives the player starts again from the first.
    int CheckAndHanleLevelReset(int ignored);
    bool CheckLightSkyHealthLeft() const { return true; }
    void OverLightSky();

    void SaveStarLevel(int level, int stage);
    void SaveLightStage(int stage);
    void SaveLightHealthNumber(int lives);
    void SaveLightHealthRecoveTime();
    void SaveCurrentLightTime();
    void SaveLightCompleted(int flag);
    void SaveLightAwardGetInfo(int award);
    /// AddStage for this game type.
    bool AdvanceLightSky();

    int m_nSkyHealth = 0;
    int m_nSkyLightRecoveTime = 0; ///< When the lives ran out.
    int m_nSkyStage = 0;           ///< The id of the level being played.
    int m_nSkyLevel = 0;           ///< Levels won in this period.
    int m_nSkyCurrentTime = 0;     ///< When this period began.
    int m_nLightCompleted = 0;
    std::array<int, 3> m_vecLightAward{};

private:
    void BeginLightSkyPeriod();
};
