#pragma once

#include "level/LevelOwner.h"

/// Shows the specials that matches and the energy bar make.
class SpecialFactory : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void GenerateSpecialElement(int kind, int row, int col, int direction);
};
