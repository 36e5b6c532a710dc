#pragma once

#include "level/LevelOwner.h"

/// The pieces of broken ice that fly to the top bar, and the landing of the big ice.
class IcePieces : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void HandleIceBreak(int index);
    void BigIceMoveCallBack();

private:
    void IceFlyOverCallBack(engine::Node& piece);
    void BigIceCircleMoveOverCallBack();
};
