#pragma once

#include "level/LevelOwner.h"
#include "level/erase/SpecialBlast.h"

/// Plays and applies what specials do when they go off.
class SpecialEffects : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void DoSpecialErase(const SpecialBlast& blast);
    /// The blast of the cell's own special, alone.
    SpecialBlast BlastOf(const BlankDes& cell) const;
    /// The waves that the cell's special would reach, joined; of a colour ball, only its own cell. Changes nothing.
    CellList ReachOf(const BlankDes& cell);

private:
    void CountBlast(const SpecialBlast& blast);
    void DropBonusCoin(engine::Vec2 at);
    void PlayOpening(const SpecialBlast& blast);
    CellGroups TakeWaves(const SpecialBlast& blast);
    void PlayEffect(const SpecialBlast& blast);
    void SpendSpecial(const SpecialBlast& blast);
};
