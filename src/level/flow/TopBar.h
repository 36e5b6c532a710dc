#pragma once

#include "level/LevelOwner.h"

/// The bar across the top of the level.
class TopBar : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void UpdateStepShow();
};
