#pragma once

#include "level/LevelOwner.h"

/// The energy that specials give, and the special that a full bar awards.
class EnergyBar : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// Adds the waves behind the top bar and the award's icon on it.
    void AddEnergyBar(engine::Node& topUi);
    void RemoveWaves();
};
