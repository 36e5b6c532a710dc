#pragma once

#include "level/LevelOwner.h"

#include <functional>

/// What happens when a bolt, a spark or a star reaches the cell whose index is its tag.
class EffectArrivals : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// Runs `arrive` on the flyer and then removes it, once its cell is neither filling nor swapping and no other break
    /// has claimed it: like a rocket, a flyer waits above a cell that has not settled, so that it never claims a
    /// falling element or one that a break is due to take.
    engine::Action Land(std::function<void(engine::Node&)> arrive);
    /// Lifts the element above the dark mask and shows the flyer.
    void AddParticleOverCallBack(engine::Node& flyer);
    /// Claims the element; a plain one then breaks.
    void NotifyFlyOverCallBack(const engine::Node& flyer);
    /// Only claims the element.
    void NotifyFlyOverCallBack1(const engine::Node& flyer);
    /// Ends the effect with its last flyer, and strips the element of what effects have put on it, but not of its
    /// slime. The board's lock is the effect's end marker's to give back, not this.
    void LastMoveOverCallBack(engine::Node& flyer);
    /// The same, but the element keeps its children.
    void LastMoveOverCallBack1(engine::Node& flyer);

private:
    /// The flyer's cell if it has an element; one without is emptied.
    BlankDes* ReachedCell(const engine::Node& flyer);
};
