#pragma once

#include <map>

/// The spins of one day.
struct TwoNumberData {
    int FreeSpins = 0; ///< Free or paid in coins.
    int VideoSpins = 0;
};

/// The weekly turntable. It does not age by itself: the panel starts and ends a week.
class TurntableState {
public:
    static constexpr int kSpinDays = 7;
    static constexpr int kSpinNodes = 4;
    static constexpr int kNoOwedPrize = -1;

    /// 0 on the day the week began; kSpinDays or more when no week is running.
    int GetSpDayIndex() const;
    void AddSpPower();
    void SetSpStartTime(int time);
    /// Clears the week. The big-prize flag and the total stay.
    void ResetSpPower();
    void AddSpDayUseInfo(int video, int day);
    std::map<int, TwoNumberData>& getEveryDayPinkInfo() { return m_mapSpDayUse; }
    /// An unknown node counts as taken.
    int GetSpinNodeAwardInfo(int node);
    void SetNodeAwardAcqureInfo(int node);
    void SetBigAwardInfo();
    void AddTotalUseSpTimes();
    /// The spins still open today, for the badge.
    int CheckPinkTaskNumber() const;
    void SaveLastEnterSpinTime();
    /// Kept from the start of the wheel until its prize is credited, so that a spin cut short by a kill or a quit
    /// is still paid when the screen next opens.
    void SetOwedPrize(int slot, bool coinSpin);
    void ClearOwedPrize();

    int m_nSpPower = 4;
    int m_nSpStartTime = 0; ///< 0 while no week runs.
    int m_nSpBigAward = 0;
    int m_nSpTotalUse = 0;
    std::map<int, TwoNumberData> m_mapSpDayUse;
    std::map<int, int> m_mapSpNodeAward;
    int m_nLastEnterSpinTime = 0;
    int m_nSpOwedPrize = kNoOwedPrize;
    int m_nSpOwedPrizeByVideo = 0;
};
