#pragma once

#include "level/LevelOwner.h"

/// The rockets that cross the board. They are only for show: `BlastWaves` breaks the cells.
class LineRockets : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void DoLineErase(int row, int col, int direction);
    /// A rocket with its shock wave.
    void Launch(BlankIndexDes at, int direction);
    /// Three rockets side by side.
    void LaunchBand(BlankIndexDes at, int direction);
    /// A spark has reached the cell of its tag: the lightning left over it goes.
    void LightlingOverCallBack(const engine::Node& spark);
};
