#pragma once

#include "level/LevelOwner.h"

/// What happens when a bolt, a spark or a star reaches the cell whose index is its tag.
class EffectArrivals : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// Lifts the element above the dark mask and shows the flyer.
    void AddParticleOverCallBack(engine::Node& flyer);
    /// Claims the element; a plain one then breaks.
    void NotifyFlyOverCallBack(const engine::Node& flyer);
    /// Only claims the element.
    void NotifyFlyOverCallBack1(const engine::Node& flyer);
    /// Ends the effect with its last flyer, and strips the element of what effects have put on it.
    void LastMoveOverCallBack(engine::Node& flyer);
    /// The same, but the element keeps its children.
    void LastMoveOverCallBack1(engine::Node& flyer);

private:
    /// The flyer's cell if it has an element; one without is emptied.
    BlankDes* ReachedCell(const engine::Node& flyer);
};
