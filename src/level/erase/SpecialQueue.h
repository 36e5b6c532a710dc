#pragma once

#include "level/LevelOwner.h"

/// Fires the specials that wait for their turn.
class SpecialQueue : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// Timer, every 0.2 s.
    void SpecialEraseControlSheduler(float seconds);
    /// Sends the end bonus's moves to these cells, which the rules have just made specials.
    void BeginStepErase(const CellList& cells);
};
