#pragma once

#include "level/LevelOwner.h"

/// Fills the piggy bank from a won level.
class PiggyShow : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// Whether the piggy bank is on sale and has had nothing from this level yet.
    bool IsDue() const;
    bool IsPlaying() const { return m_bPlaying; }
    void ShowPigGiftAnimation(int coins, engine::Callback<> then);

private:
    bool m_bPigGiftShown = false;
    bool m_bPlaying = false;
};
