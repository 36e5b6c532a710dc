#pragma once

#include "level/LevelOwner.h"

/// Nudges a possible move when the player hesitates, and reshuffles a board without one.
class IdleHint : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void Tick(float seconds, bool settled);

private:
    void Nudge(const BlankDes& cell, const BlankDes& partner, engine::Handle<engine::Sprite>& hinted);

    int m_nReshufflesWithoutMove = 0;
};
