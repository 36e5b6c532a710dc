#pragma once

#include "level/LevelOwner.h"

/// Decides which of a cell's layers take an erase.
class BlockHit : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// Clears `hit` when a layer has absorbed it. A break that another effect has claimed for the cell keeps its due.
    void HandleBlankSpecialElementErase(int index, bool& hit);
    /// For a hit whose outcome does not matter.
    void HandleBlankSpecialElementErase(int index);
    /// Takes one layer off the fixed block, whatever stands in the element's place.
    void EraseSpecialElementExceptMoveType(BlankDes& cell);
    /// Plays the break on the layer's node, or on a stand-in if it has none. True when the layer is used up.
    bool BreakLayer(const BlankDes& cell, int type, engine::Node* node);

private:
    void HitLayers(BlankDes& cell, bool& hit);
    void HitSlotBlock(BlankDes& cell, bool& hit);
    void HitFixedBlock(BlankDes& cell, int type, bool& hit);
};
