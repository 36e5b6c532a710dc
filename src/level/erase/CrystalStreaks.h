#pragma once

#include "level/LevelOwner.h"

struct PowerData;

/// The coloured streaks that matches send to a crystal table.
class CrystalStreaks : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// Sends one streak for every group that holds a colour which the obstacle with this index still wants.
    void Charge(int obstacle, const CellGroups& groups);

private:
    void SendStreak(engine::Vec2 from, engine::Vec2 to, const PowerData& power);
    engine::Action Curve(engine::Vec2 from, engine::Vec2 to);

    int m_nStreakSide = 0; ///< Sideways streaks bend up and down in turn.
};
