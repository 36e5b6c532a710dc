#pragma once

#include "level/LevelOwner.h"

/// The one place where the break of a cell takes effect.
class ElementBreak : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// Breaks the cell whose index is the node's tag.
    void actionCallBack(engine::Node& node);
};
