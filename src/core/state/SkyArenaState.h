#pragma once

#include <array>

/// Four saved numbers for each arena stage; the fourth is when its timed gift started.
using SkyArenaAward = std::array<int, 4>;

/// The fifteen-day event of fifty stages, offered once in a player's life.
class SkyArenaState {
public:
    static constexpr int kSkyArenaStages = 50;
    static constexpr int kSkyArenaLives = 10;
    static constexpr int kSkyArenaSeconds = 15 * 86400;

    /// Sets the arena up when the player first qualifies.
    bool CheckSkyArenaOpen();
    void InitSkyArena();
    /// The daily refill; true when it happened.
    bool CheckAndHandleRecoverSkyArenaHealth();
    bool CheckSkyHealthLeft();
    /// Marks a won or expired arena completed; true when it did.
    bool CheckSkyArenaNeedOverOperate();
    /// The level id of the current arena stage; 0 when it is not configured.
    int GetSkyArenaStageID() const;
    /// AddStage for this game type.
    bool AdvanceSkyArena();

    void SaveSkyArenaTerms(int term);
    void SaveSkyArenaStartTime(int time);
    void SaveSkyArenaRecoverTime(int time);
    void SaveSkyArenaLives(int lives);
    void SaveSkyArenaBuyCardInfo(int status);
    void SaveSkyArenaCurrentStage(int stage);
    void SaveSkyArenaComplete(int flag);
    void SaveSkyHealthRecoverTimes(int count);
    void SaveSkyArenaAwardInfo(int stage, int field, int value);

    int m_nSkyArenaTerms = 0;
    int m_nSkyArenaStartTime = 0;
    int m_nSkyArenaRecoverTime = 0;
    int m_nSkyArenaLives = 0;
    int m_nSkyArenaBuyCard = 0;
    int m_nSkyArenaCurrentStage = 0;
    int m_nSkyArenaComplete = 0;
    int m_nSkyArenaHealthRecoverTimes = 0;
    std::array<SkyArenaAward, kSkyArenaStages> m_vecSkyArenaAward{};
};
