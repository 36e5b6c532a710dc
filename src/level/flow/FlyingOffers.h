#pragma once

#include "level/LevelOwner.h"

/// The red envelopes and gifts that cross a level.
class FlyingOffers : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void ShowRedEnvelopBtn();
    /// Once a second: starts an offer if it is time for one.
    void OfferIfDue();
    void NotifyGameRedOK(bool claimed, float amount);
};
