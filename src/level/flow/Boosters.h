#pragma once

#include "level/LevelOwner.h"

/// The boosters used during play, and the tap that sets off a special.
class Boosters : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void HandleUseItem(int a, int b);
    void HandleNoUseItem(int firstCell);
    bool CheckAndBombSpecialElement(int cell);
};
