#pragma once

#include "base/BlankDes.h"

// Operations on a cell's stack of layers that touch no node.

void AddBlockToStack(BlankDes& cell, SpecialElementDataDes layer);
/// Does nothing on an empty stack.
void SetBlankTopBlockType(BlankDes& cell, int type);
/// Whether a time bomb lies in the stack.
bool CheckBombDeduceStep(const BlankDes& cell);

/// The lowest layer that would stand in the element's place if it were uncovered; null when there is none.
SpecialElementDataDes* FindDroppableLayer(BlankDes& cell);
/// Removes the lowest layer of the type, and tells whether there was one.
bool RemoveLayer(BlankDes& cell, int type);

/// Derives the slot block and the fixed layer of a new cell from its stack.
void ClassifyStack(BlankDes& cell);
/// Makes the layer the block in the element's place.
void MoveIntoSlot(BlankDes& cell, const SpecialElementDataDes& layer);
/// Makes the top layer, or nothing, the cell's fixed layer.
void FixTopLayer(BlankDes& cell);
