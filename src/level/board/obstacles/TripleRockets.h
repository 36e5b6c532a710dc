#pragma once

#include "level/LevelOwner.h"

/// Blocks that launch three rockets at the most useful cells.
class TripleRockets : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void HanldeFireworks(int index);

private:
    void HandleFireworksFly(int index);
    /// Reserves the most useful cell for the rocket and makes it its tag; null when there is none.
    const BlankDes* Aim(engine::Node& rocket);
    void FireworksFlyCircleOverCallBack(engine::Node& rocket);
    engine::Action Land();
    void FireworksActionOverCallBack(engine::Node& rocket);
    void CountOff();
};
