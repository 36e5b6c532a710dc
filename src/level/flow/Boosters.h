#pragma once

#include "level/LevelOwner.h"

/// The boosters used during play, and the tap that sets off a special.
class Boosters : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// The top bar's buttons: a booster, whose id is the tag, and the lock that stands there before.
    void menuUseItemCallback(engine::Node& button);
    void OpenSoonMenuCallBack();
    void HandleUseItem(int a, int b);
    void HandleNoUseItem(int firstCell);
    bool CheckAndBombSpecialElement(int cell);
};
