#pragma once

#include "level/LevelOwner.h"

/// Takes one layer off a cell that an erase has reached.
class LayerRemoval : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// Lets slime on the element take the hit: then clears `hit` and returns true.
    bool CheckAndHandleIceIn(engine::Node& element, bool& hit);
    /// Plays the break of a layer and its reaction, for the cell whose index is the sprite's tag.
    /// True when the layer is used up and is to be removed with `DeleteStackTop`.
    bool HandleSpecialBroken(int type, engine::Node& sprite);
    /// Removes the layer, or steps it down, and sets the cell's state.
    void DeleteStackTop(BlankDes& cell, int type, bool& hit);
    /// The part of `DeleteStackTop` that deals with the top of the stack, which must be of this type.
    void RemoveFixedLayer(BlankDes& cell, int type);
    void HandSpecialBlockErase(BlankDes& cell, int type);
    /// Empties the cell whose index is the node's tag, if it is still being erased, and removes the node.
    void BreakOverCallBack(engine::Node& node);
    /// Lists the neighbours that react to an erase beside them for the next break.
    void CheckAndHandleArroundSpecialBlock(int row, int col);
    bool CheckDelayBlankStatusChange(int index) const;
    static void PlayEffectByType(int type);

private:
    /// False when the layer stays.
    bool React(int type, int index);
    void StepDownSlotBlock(BlankDes& cell, int type);
    void StepDownFixedLayer(BlankDes& cell, int type);
    void PopFixedLayer(BlankDes& cell);
};
