#pragma once

#include "level/LevelOwner.h"

/// Fruit, stones and diamonds on their way from a broken cell to their target.
class Collectables : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void HandleMoveFruit(int index);
    void HandleSpecialMoveFruit(int index);
    void HandleCollectDiamond(int index);

private:
    void WobbleAndFly(int index, int targetKey, const char* picture, engine::Action arrival);
    void MoveFruitFlyToTargetCallBack(engine::Node& piece);
    void SpecialMoveFruitFlyToTargetCallBack(engine::Node& piece);
    void DiamondCollectFlyOverCallBack(engine::Node& piece);
};
