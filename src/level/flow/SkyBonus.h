#pragma once

#include "level/LevelOwner.h"

/// The nine boxes of the sky bonus.
class SkyBonus : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// The figure of `SkyBonusOffer` has flown in.
    void BonusMoveOverCallBack();
};
