#pragma once

#include "level/LevelOwner.h"

/// Turns what is left of a won level into score.
class EndBonus : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void HandleGameOverSpecialItems();
};
