#pragma once

#include "level/LevelOwner.h"

/// Jolts the elements around a blast, and shakes the level.
class ShockWave : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void DoBombEffectShow(int row, int col, int ringCount, float amplitude, float amplitudeStep, bool bounce);
    /// Shakes the layer, in place of any shake that is running.
    void Shake(int cycles, float range, float tickInterval);
};
