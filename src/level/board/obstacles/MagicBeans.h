#pragma once

#include "level/LevelOwner.h"

/// Beans that give moves or seconds.
class MagicBeans : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void HandleAddStep(int index);
    void HandleAddTime(int index);

private:
    void Grant(int index, bool seconds);
};
