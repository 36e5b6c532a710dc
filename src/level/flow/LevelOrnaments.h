#pragma once

#include "level/LevelOwner.h"

/// Flourishes that a level may be given; all but the last leave play alone.
class LevelOrnaments : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// A cloud that drifts up behind the board for ever.
    void AddCloud();
    /// A fairy peeks out of a random resting element.
    void ShowPixieRandomActions();
    /// The "bonus time" banner, and its snowfall.
    void DodoTimeNotice();
    /// Four sparks fly to the moves counter.
    void DodoTimeSheduler();
    /// Makes way for a story: the top bar goes at once, and soon the level, leaving a still of itself.
    void ChangeToStory();

private:
    void PartyTimeSheduler();
    void FlyStepOverCallBack();
};
