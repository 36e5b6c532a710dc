#pragma once

#include "level/LevelOwner.h"

/// Draws the colours of a level that asks for a random start.
class InitialFill : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void FillInitData();
    /// False when the colour would make a run of three with the two cells above or to the left.
    bool CheckOnePosColorNormal(int row, int col, int color) const;

private:
    void FillCell(BlankDes& cell);
    int DrawColor(const BlankDes& cell) const;
    void RedrawBlock(BlankDes& cell);
};
