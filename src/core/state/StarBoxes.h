#pragma once

/// The map's two chests: one earned by reaching set levels, one by every so many stars.
class StarBoxes {
public:
    bool CheckCanGetLevelAward() const;
    int GetCanAwardLevelAwardNumber() const;
    /// `pending` stars are still flying to the counter and do not count yet.
    bool CheckCanGetStarAward(int pending) const;
    int GetCanAwardStarNumber(int pending) const;
    void SaveCurrentLevelAwardIndex(int index);
    void SaveCurrentStarAwardIndex(int index);
    /// For a save from before the chests: those already earned count as taken.
    void VerifyLevelStarAwardData();

    int m_nCurrentLevelAwardIndex = 0;
    int m_nCurrentStarAwardIndex = 0;
};
