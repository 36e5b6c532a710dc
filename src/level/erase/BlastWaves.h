#pragma once

#include "level/LevelOwner.h"
#include "level/erase/SpecialBlast.h"

/// Gives every cell that an effect reaches its timed break.
class BlastWaves : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void Schedule(const SpecialBlast& blast, const CellGroups& waves);

private:
    void AddStepMarker(const SpecialBlast& blast, BlankIndexDes first);
    /// `place` counts from the start of the wave.
    void ReachCell(const SpecialBlast& blast, BlankDes& cell, int wave, int place);
    void BreakBlock(BlankDes& cell, float delay);
    void FlashElement(BlankDes& cell, float delay, float pause);
    void BreakElement(BlankDes& cell, float delay, float pause);
    void LightCell(const BlankDes& cell, bool byButterfly);
};
