#pragma once

#include "level/LevelOwner.h"

/// Lives, and the ways out of a level that is not won.
class LevelExit : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void CheckAndHandleDeduceHealth();
};
