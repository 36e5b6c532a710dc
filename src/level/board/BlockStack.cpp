/*
 * Keeps a cell's stack of layers, whose back is the top layer, and derives two summaries from it:
 * the slot block, which stands in the element's place, and the fixed layer. ClassifyStack works
 * out both for a new cell. Adding, retyping or removing a layer leaves the summaries as they were,
 * so they must be refreshed separately, for example through MoveIntoSlot or FixTopLayer.
 */
#include "level/board/BlockStack.h"

#include "engine/nodes/Sprite.h"

#include <algorithm>

namespace {

bool IsSlime(int type)
{
    return type == BlockType::Slime || type == BlockType::DoubleSlime;
}

/// The slot blocks that are in play although a lock holds them.
bool PlaysUnderLock(int type)
{
    using namespace BlockType;
    return type == TimeBomb || type == LuckySack || type == Fruit || type == ColorStone || type == TripleRocket;
}

void Fix(BlankDes& cell, const SpecialElementDataDes& layer)
{
    cell.m_nFixedBlockType = layer.m_nType;
    cell.m_pFixedBlockNode = layer.m_pNode;
}

} // namespace

void AddBlockToStack(BlankDes& cell, SpecialElementDataDes layer)
{
    cell.m_vecBlockStack.push_back(std::move(layer));
}

void SetBlankTopBlockType(BlankDes& cell, int type)
{
    if (!cell.m_vecBlockStack.empty())
        cell.m_vecBlockStack.back().m_nType = type;
}

bool CheckBombDeduceStep(const BlankDes& cell)
{
    return std::ranges::count(cell.m_vecBlockStack, BlockType::TimeBomb, &SpecialElementDataDes::m_nType) > 0;
}

SpecialElementDataDes* FindDroppableLayer(BlankDes& cell)
{
    const auto found = std::ranges::find_if(cell.m_vecBlockStack, BlockCanDrop, &SpecialElementDataDes::m_nType);
    // The pointer leads into the vector, so adding or removing a layer can invalidate it.
    return found == cell.m_vecBlockStack.end() ? nullptr : &*found;
}

bool RemoveLayer(BlankDes& cell, int type)
{
    const auto found = std::ranges::find(cell.m_vecBlockStack, type, &SpecialElementDataDes::m_nType);
    if (found == cell.m_vecBlockStack.end())
        return false;
    cell.m_vecBlockStack.erase(found);
    return true;
}

void ClassifyStack(BlankDes& cell)
{
    cell.m_nSlotBlockType = BlockType::None;
    cell.m_nFixedBlockType = BlockType::None;

    const std::vector<SpecialElementDataDes>& stack = cell.m_vecBlockStack;
    // The walk goes from the top down. A droppable layer over a fixed one fills both summaries;
    // with the fixed one on top, the walk ends before it reaches the droppable one. Of several
    // droppable layers the lowest wins, since each overwrites the last.
    for (auto layer = stack.rbegin(); layer != stack.rend(); ++layer) {
        if (BlockCanDrop(layer->m_nType)) {
            MoveIntoSlot(cell, *layer);
        } else if (!IsSlime(layer->m_nType)) {
            Fix(cell, *layer);
            break;
        }
    }

    // The walk stopped at the lock, so the layer under the top needs a look of its own. The size
    // test must come first, because the unsigned subtraction would wrap on a shorter stack.
    if (CheckIfLockType(cell.m_nFixedBlockType) && stack.size() >= 2) {
        const SpecialElementDataDes& held = stack[stack.size() - 2];
        if (PlaysUnderLock(held.m_nType))
            MoveIntoSlot(cell, held);
    }
}

void MoveIntoSlot(BlankDes& cell, const SpecialElementDataDes& layer)
{
    cell.m_nSlotBlockType = layer.m_nType;
    // The cast gives null for a node that is no sprite; the slot type is set all the same.
    cell.m_pElementSprite = dynamic_cast<engine::Sprite*>(layer.m_pNode.Get());
    if (cell.HasSprite())
        cell.m_pElementSprite->SetTag(cell.m_nIndex);
}

void FixTopLayer(BlankDes& cell)
{
    // The default layer of an empty stack also clears the old node.
    Fix(cell, cell.m_vecBlockStack.empty() ? SpecialElementDataDes{} : cell.m_vecBlockStack.back());
}
