/*
 * Passes one hit on a cell to the layers lying on it: ice in the element's sprite, the slot block
 * in the element's place, or the fixed block. The layer routines go through BreakLayer, whose true
 * result lets LayerRemoval take the layer off the cell's stack. Both public ways in ask
 * ElementBreak for a claim before any layer is touched, and call KeepClaims afterwards if there
 * was one.
 */
#include "level/erase/BlockHit.h"

#include "level/LevelNodes.h"
#include "level/board/LayerRemoval.h"
#include "level/erase/ElementBreak.h"

using namespace engine;

void BlockHit::HandleBlankSpecialElementErase(int index)
{
    bool hit = true;
    HandleBlankSpecialElementErase(index, hit);
}

void BlockHit::HandleBlankSpecialElementErase(int index, bool& hit)
{
    BlankDes& cell = Cell(index);
    const bool claimed = Get<ElementBreak>().HasClaim(cell);
    HitLayers(cell, hit);
    if (claimed)
        Get<ElementBreak>().KeepClaims(cell);
}

void BlockHit::HitLayers(BlankDes& cell, bool& hit)
{
    // Both types are read before anything breaks, so the later test for the fixed block still sees
    // the slot block that this same hit may just have removed.
    const int fixed = cell.m_nFixedBlockType;
    const int slot = cell.m_nSlotBlockType;

    const bool slimeIsOnTop = slot != BlockType::None || cell.IsUncovered();
    if (slimeIsOnTop && cell.HasSprite() && Get<LayerRemoval>().CheckAndHandleIceIn(*cell.m_pElementSprite, hit))
        return;
    // A locking fixed block shields the slot block and takes the hit alone.
    const bool locked = CheckIfLockType(fixed);
    if (slot != BlockType::None && !locked)
        HitSlotBlock(cell, hit);
    if (fixed != BlockType::None && (slot == BlockType::None || locked || CheckMoveBlockEraseCanEraseBlock(slot)))
        HitFixedBlock(cell, fixed, hit);
}

void BlockHit::EraseSpecialElementExceptMoveType(BlankDes& cell)
{
    const int type = cell.m_nFixedBlockType;
    if (type == BlockType::None)
        return;
    const bool claimed = Get<ElementBreak>().HasClaim(cell);
    BreakLayer(cell, type, cell.m_pFixedBlockNode.Get());
    if (!cell.m_vecBlockStack.empty() && cell.m_vecBlockStack.back().m_nType == type)
        Get<LayerRemoval>().RemoveFixedLayer(cell, type);
    if (claimed)
        Get<ElementBreak>().KeepClaims(cell);
}

void BlockHit::HitSlotBlock(BlankDes& cell, bool& hit)
{
    const int type = cell.m_nSlotBlockType;
    if (BreakLayer(cell, type, cell.m_pElementSprite.Get()))
        Get<LayerRemoval>().DeleteStackTop(cell, type, hit);
}

void BlockHit::HitFixedBlock(BlankDes& cell, int type, bool& hit)
{
    Node* const node = cell.m_pFixedBlockNode.Get();
    // A fixed layer without a node is deleted after one hit, whatever BreakLayer answers.
    if (BreakLayer(cell, type, node) || !node)
        Get<LayerRemoval>().DeleteStackTop(cell, type, hit);
}

bool BlockHit::BreakLayer(const BlankDes& cell, int type, Node* node)
{
    if (node)
        return Get<LayerRemoval>().HandleSpecialBroken(type, node->Tagged(cell.m_nIndex));

    // The second call gets a node, so it takes the branch above and goes no deeper.
    Sprite& standIn = Layer().Add<Sprite>(kPlaceholderPicture).At(PositionOf(cell)).Z(GetSpecialBlockZOrder(type));
    const bool usedUp = BreakLayer(cell, type, &standIn);
    standIn.RemoveFromParent();
    return usedUp;
}
