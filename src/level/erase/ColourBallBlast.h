#pragma once

#include "level/LevelOwner.h"

/// The shows of colour balls that take the whole board.
class ColourBallBlast : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void DoColorBigShow(int row, int col);
};
