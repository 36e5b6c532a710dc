#pragma once

#include "level/LevelOwner.h"

/// Books a won level once, whichever way leads here, and opens the panel that follows.
class Victory : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// The end bonus has run out.
    void AfterBonus();
    /// The player has tapped the end bonus away.
    void Skip();
    /// The portal's lock has opened.
    void AfterPortalLocks();
    void ShowVictory();
    /// Whether the end bonus has run out or been skipped.
    bool HasBegun() const { return m_bBonusOver; }
    bool IsHandled() const { return m_bVictoryHandled; }

private:
    void VictoryScheduleSelector();
    void DelayVictoryControlSheduler();
    void FinishSkip();
    /// Raises the level's coins to those on the counter and returns them.
    int SettleAward();
    void RemoveHud();
    void Book(int coins);
    void StoreRecord();

    bool m_bBonusOver = false;
    bool m_bVictoryStarted = false;
    bool m_bVictoryHandled = false;
};
