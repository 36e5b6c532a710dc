#pragma once

/// The waterings, visits and seeds that the garden gives each day, free or for a video.
class GardenAllowances {
public:
    /// Refills them on a new day.
    void UpdateGardenFreeData();

    void SaveCurrentDayWaterTimeLeft(int count);
    void SaveCurrentDayWaterGetTime(int time);
    /// A negative count is stored as 0.
    void SaveTodayFreeTimeVisit(int count);
    void SaveTodayFreeVisitGetTime(int time);
    void SaveTodayVideoSeedsLeft(int count);
    void SaveTodayVideoSeedsGetTime(int time);
    void SaveTodayVideoVisitTimesLeft(int count);
    void SaveTodayVideoWaterTimesLeft(int count);

    int m_nWaterTimeLeft = 0;
    int m_nWaterGetTime = 0;
    int m_nFreeVisitLeft = 0;
    int m_nFreeVisitGetTime = 0;
    int m_nVideoSeedsLeft = 0;
    int m_nVideoSeedsGetTime = 0;
    int m_nVideoWaterLeft = 0;
    int m_nVideoVisitLeft = 0;
};
