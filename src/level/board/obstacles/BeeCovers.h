#pragma once

#include "level/LevelOwner.h"

/// Covers that spread after a move that broke none, and the sweet boxes that leave one behind.
class BeeCovers : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void GenerateBeeSweet(int index);
    void HandleSweetBox(int index);
};
