#pragma once

#include "level/LevelOwner.h"

/// Closes the board to touches and falls while swaps, flights and effects play.
class ActionLock : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void Take();
    /// The last release lets the rules look for matches and opens the board. A release too many does the same.
    void Release();
    void PauseControl(bool pause);
};
