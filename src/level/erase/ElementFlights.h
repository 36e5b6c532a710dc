#pragma once

#include "level/LevelOwner.h"

/// Elements, and pictures of specials, on their way to their targets in the top bar.
class ElementFlights : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// The cell's own sprite leaves for its colour's target. False when there is nowhere to fly: it is counted at once.
    bool HandleBasicElementsBreak(int index, bool merges);
    /// Collects the element that a new special replaces, if its colour is wanted.
    void HandleBasicCollectInGenerateSpecial(int index, int color);
    /// Collects a special that goes off, if its kind is wanted.
    void HandleSpecialElementsBreak(int index, int kind);

private:
    void FlyElement(engine::Sprite& piece, int color, bool swingsOut);
    void BasicElementsFlyOverCallBack(engine::Node& piece);
    void SpecialElementsFlyOverCallBack(engine::Node& piece);
};
