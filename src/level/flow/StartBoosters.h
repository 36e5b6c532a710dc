#pragma once

#include "level/LevelOwner.h"

/// The boosters chosen before a level, and the gifts that may follow it.
class StartBoosters : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// The chain from the target board to the first move.
    void CheckAndHandleItems();
    /// Each is true when it has opened a gift, whose panel goes on to the victory.
    bool CheckAndHandleNeedOpenItem();
    bool CheckAndHandleFreshManAward();
};
