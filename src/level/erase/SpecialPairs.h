#pragma once

#include "level/LevelOwner.h"

/// Two specials swapped with each other.
class SpecialPairs : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void NotifySpecialItemChange(int indexA, int indexB);
    void DoSpecialItemErases(int indexA, int indexB);
};
