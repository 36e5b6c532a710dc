#pragma once

#include "level/LevelOwner.h"

/// Counts moves, closes rounds and decides the level.
class RoundReferee : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// Tries to close the cascade; false when it has to wait.
    bool ContinusEraseOver(bool force);
    /// Whether the board is at rest. May set due conveyors going if `allowRiver`.
    bool CheckGameStatusNomal(bool allowRiver);
    void CheckAndHandleGameOver();
    void DeduceStep();
    void DoAfterRoundOver();
};
