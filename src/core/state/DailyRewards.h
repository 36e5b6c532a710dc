#pragma once

/// What falls due with a new calendar day: the seven-day award, the come-back award, the sky express and the store
/// channel's gift; and the update prompt.
class DailyRewards {
public:
    static constexpr int kDailyAwardDays = 7;
    static constexpr int kSkyExpressFinished = 7;
    static constexpr int kNoBackAward = -1;

    /// The day of the cycle last granted; 0 before the first.
    int GetDailyAwardInfo() const { return m_nDailyAward; }
    /// After the first day only the server's time counts, so the award cannot be had by changing the device's clock.
    bool CheckIfShowDailyAward() const;
    /// Moves on to the day that is due and returns 1, or returns 0.
    int CheckAndHandleDailyAward();
    void SaveDailyAwardInfo(int day);
    void SaveLastDailyAwardTime(int time);
    void SaveEnterDaily();

    /// The tier, 1 to 4, that the time away has earned, or kNoBackAward. Stamps this entry.
    int CheckAndHandleBackAward();
    bool CheckIfHaveBackAward() const { return false; }

    bool CheckIfShowUpdate() const;

    void SaveCurrentSkyExpressIndex(int index);
    void SaveCurrentSkyExpressGenerateTime();
    void StartSkyExpress();
    bool CheckSkyExpressAutoShow() const;
    int CheckSkyExpressNumber() const;

    bool CheckCanZeluAward() const;
    void SetLastZeluAwardTime();

    int m_nDailyAward = 6;
    int m_nDailyAwardTime = 0;
    int m_nFirstDaily = 0;
    int m_nLastEnterTime = 0;
    int m_nBackAwardDays = 0;
    int m_nBackAwardTier = 0; ///< Kept by the home overlay for the welcome-back panel.
    int m_nSkyExpressIndex = 0;
    int m_nSkyExpressTime = 0;
    int m_nLastZeluAwardTime = 0;

private:
    int MidnightsSinceDailyAward() const;
};
