#pragma once

#include "level/LevelOwner.h"

/// Jolts the elements around a blast, and shakes the level.
class ShockWave : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void DoBombEffectShow(int row, int col, int ringCount, float amplitude, float amplitudeStep, bool bounce);
    /// The small wave of a piece that lands on the board.
    void Ripple(BlankIndexDes at) { DoBombEffectShow(at.m_nRow, at.m_nCol, 3, 6, 2, false); }
    /// Plays the detonator. `variant` is 0 for a single bomb, else the effect's code.
    void DoneBombEffectShow(engine::Vec2 at, int kind, int variant);
    /// Shakes the layer, in place of any shake that is running.
    void ShakeScene(int cycles, float range, float tickInterval);

private:
    void ShakyScheduleSelector();

    int m_nShakeTimes = 0;
    float m_fShakeRange = 0;
    int m_nShakeCount = 0;
};
