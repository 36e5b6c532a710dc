#pragma once

#include "level/LevelOwner.h"

/// The level's one-second beat, and the warning that it is nearly over.
class LevelClock : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void Start();
    /// Five moves or twenty seconds are left.
    void NotifyFiveSteps();

private:
    void TimeSheduler(float seconds);
    void WatchTutorialEnd(bool settled);
    void CountTime(bool secondPassed);

    float m_fPlayTime = 0; ///< In real seconds, whatever the game speed.
    bool m_bGuideWait = false;
};
