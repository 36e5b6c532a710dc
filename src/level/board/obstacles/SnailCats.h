#pragma once

#include "level/LevelOwner.h"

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
    bool CanClimb(const BlankDes& cell) const;
    void Climb(BlankDes& cell, BlankDes& above);
    int CheckGenerateButterFly();
    /// Returns how many of the `count` were born.
    int GenerateButterFly(int count);
    void GenerateButterFly(const CellList& cells);
    int ColorUnlikeNeighbours(BlankIndexDes at) const;

    int m_nPendingSnailCats = 0; ///< Births that were due but found no room.
    int m_nErasedSnailCats = 0;
};
