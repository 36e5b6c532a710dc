#pragma once

#include "level/LevelOwner.h"

/// The elements that a leaf tree releases, which recolour the elements they land on.
class LeafTrees : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// Only mode 0 releases anything.
    void CheckAndGenerateElement(engine::Vec2 from, int mode, int color, int count);

private:
    void ElementFlyOverCallBack(engine::Node& element, int color);
    void LastElementFlyOverCallBack(engine::Node& element, int color);
    /// The cell that now holds the element of this one, which may be about to fall; null when it is gone.
    BlankDes* FollowElement(int index) const;
};
