#pragma once

#include "level/LevelOwner.h"
#include "rules/RulesHost.h"

/// Stones that take another colour after every move.
class ColorStones : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void ChangeColor(const std::vector<ChangeColorInfo>& stones);
};
