#pragma once

#include "level/LevelOwner.h"

/// The way from the laid-out board to the first move.
class LevelStart : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void DoAfterGameInit();
    void TopUiShowSheduler();
};
