#pragma once

#include "level/LevelOwner.h"

/// Nudges a possible move when the player hesitates, and reshuffles a board without one.
class IdleHint : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void Tick(float seconds, bool settled);
    /// Ends the swing, and puts each hinted element that still rests in its cell back on it. Whatever else is to move
    /// a hinted element calls this first, since moves add up.
    void Stop();

private:
    void Nudge(const BlankDes& cell, const BlankDes& partner, engine::Handle<engine::Sprite>& hinted);

    int m_nReshufflesWithoutMove = 0;
};
