#pragma once

#include <map>

/// Honours and their steps. Only claims are stored: whether a step is finished follows from the rest of the state.
class Honours {
public:
    bool CheckSomeAnnorFinished(int honour, int step) const;
    bool CheckSomeAnnorCanAward(int honour, int step) const;
    bool CheckSomeAnnorCanAward(int honour) const;
    /// False once the step is finished and claimed.
    bool CheckSomeAnnorCanShow(int honour, int step) const;
    bool CheckAllAnnorDesFinished(int honour) const;
    bool CheckHaveAnnorCanAward() const { return CheckAnnorNumber() > 0; }
    /// The steps waiting to be claimed, for the badge.
    int CheckAnnorNumber() const;
    /// Claims the step if it can be claimed.
    void FinishAnnorAward(int honour, int step);
    void SaveAnnorAlreadyAwardInfo(int honour, int step);
    /// The total paid in whole hundredths, as the goals count it.
    int GetTotalPayHundredths() const;

    std::map<int, int> m_mapAnnorGet;

private:
    int CountClaimable(int honour) const;
};
