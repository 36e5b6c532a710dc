#pragma once

#include "level/LevelOwner.h"

/// The one place where the break of a cell takes effect.
class ElementBreak : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// Breaks the cell whose index is the node's tag. An element that `merges` into a new special leaves no burst.
    void actionCallBack(engine::Node& node, bool merges = false);
    /// `actionCallBack` as a step of a sequence.
    engine::Action Break();
    /// Breaks the element of a special that has gone off under a cover, which takes the hit meant for its cell.
    void BreakSpentElement(BlankDes& cell);

private:
    bool IsShelteredByObstacle(const BlankDes& cell) const;
    /// False when a layer has taken the hit, so that the element stays.
    bool HitLayers(BlankDes& cell);
    void BreakPlainElement(BlankDes& cell, engine::Vec2 at, bool merges);
    void Vanish(engine::Sprite& sprite, bool popFirst);
    void AddBlastLight(engine::Vec2 at);
    void HitNeighbours();
    void ArmatureNeedDoCallBack(engine::Node& marker, bool merges);
};
