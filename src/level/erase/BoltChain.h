#pragma once

#include "level/LevelOwner.h"
#include "level/erase/SpecialBlast.h"

/// Effects that travel to their cells one after another: a colour ball's bolts, and the step erase.
class BoltChain : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// Locks the board until each wave has struck.
    void Play(const SpecialBlast& blast, CellGroups waves);

private:
    /// Adds a marker that holds the board's lock for `delay` and then closes the effect of the special on this cell.
    void AddEndMarker(int specialIndex, float delay);
    void OpenColourBall(const BlankDes& ball);
    void PlayWave(const SpecialBlast& blast, const CellList& wave, engine::Vec2& origin);
    void AddSpark(BlankDes& cell, engine::Vec2 from, float delay, bool last);
    void AddBolt(BlankDes& cell, engine::Vec2 from, int place, int count);
    void LastColorBallOverCallBack(engine::Node& marker);

    float m_fSpecialEraseDelay = 0; ///< When the current wave starts.
};
