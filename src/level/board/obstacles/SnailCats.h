#pragma once

#include "level/LevelOwner.h"
#include "level/board/obstacles/SnailCatBirths.h"

/// Creatures that climb one row after every move, and are born on set cells.
class SnailCats : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void HandleButterFly();
    void HandleButterFlyErase(int index);
    /// The number of snail-cats on the board.
    int FindBlankNumberHaveSomeType() const;

private:
    void DoButterFlyUpFly();
    bool CanClimb(const BlankDes& cell, const BlankDes& above) const;
    void Climb(BlankDes& cell, BlankDes& above);
    void Arrive(BlankDes& cell, const BlankDes& from);
    /// Returns how many of the `count` were born.
    int GenerateButterFly(int count);
    void GenerateButterFly(const CellList& cells);
    int ColorUnlikeNeighbours(BlankIndexDes at) const;

    SnailCatBirths m_Births;
};
