#pragma once

/// The daily allowances of rewarded videos and in-level award boxes.
class Videos {
public:
    static constexpr int m_nLifeVideoLimit = 5;
    static constexpr int m_nMoneyVideoLimit = 10;
    static constexpr int m_nOtherVideoLimit = 5;
    /// Seconds between two life videos, or two coin videos.
    static constexpr int kVideoCooldown = 120;

    /// Resets the day's counts on a new day; call it before reading them.
    void CheckDayVideo();
    void SaveTodayVideoLife(int count);
    void SaveTodayVideoMoney(int count);
    void SaveTodayOtherVideoMoney(int count);
    void SetTodayVideoAwardGetStatus(int status);
    bool CheckTodayVideoAwardComplete() const;
    bool CheckHaveVideoCanAward();
    int CheckTodayLeftVideoTimesNumber();
    void SaveLastFreeVideoTime(int time);
    void SaveTodayUseFreeVideoTimes(int count);
    void VerifyTodayAwardBoxUseInfo();
    void AddTodayAwardBoxUseTimes();
    void AddNewPlayTotalVideoTimes();
    /// Called when a video starts. Only finished ones count.
    void AddPlayTotalVideoTimes() {}

    int m_nVideoTime = 0; ///< When the day's counts were last reset.
    int m_nVideoLife = 0;
    int m_nVideoMoney = 0;
    int m_nOtherVideoMoney = 0; ///< Coin videos of the booster and continue panels.
    int m_nThisVideoLifeTime = 0;
    int m_nThisVideoMoneyTime = 0;
    int m_nCurrentVideoIndex = 0; ///< Which of the four gift boxes today offers.
    int m_nCurrentVideoGetStatus = 0;
    int m_nLastFreeVideoTime = 0; ///< The shop's own free videos.
    int m_nTodayFreeVideoTimes = 0;
    int m_nLastAwardBoxUseTime = 0;
    int m_nTodayAwardBoxUseTimes = 0;
    int m_nPlayerTotalVideoTimes = 0;
};
