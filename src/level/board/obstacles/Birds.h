#pragma once

#include "level/LevelOwner.h"

/// The birds that leave birdhouses for the top bar.
class Birds : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void GenerateBirds(int row, int col);

private:
    void BirdsFlyOverCallBack(engine::Node& bird);
};
