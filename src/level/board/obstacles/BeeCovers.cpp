#include "level/board/obstacles/BeeCovers.h"

#include "data/records/StageInfo.h"
#include "level/LevelNodes.h"
#include "level/board/BlockStack.h"
#include "level/board/LayerLook.h"

using namespace engine;

void BeeCovers::GenerateBeeSweet(int index)
{
    const LevelState& state = State();
    const bool beforeFirstMove = state.m_nLeftStep == Stage().Step;
    if (state.m_bBeeCoverBroken || state.m_bSackBeeCover || beforeFirstMove)
        return;

    // From the stack, a slot block comes back when the cover above it goes.
    BlankDes& cell = Cell(index);
    if (cell.m_nSlotBlockType != BlockType::None)
        AddBlockToStack(cell, {cell.m_pElementSprite, cell.m_nCounter, cell.m_nSlotBlockType});
    if (cell.HasSprite())
        cell.m_pElementSprite->SetZOrder(GetMoveElementZOrder());

    cell.m_nFixedBlockType = BlockType::BeeCover;
    const float scale = GetResScale() * kLayerOversize;
    cell.m_pFixedBlockNode = AddLayerSprite(Layer(), cell, BlockType::BeeCover)
                                 .Scaled(GetResScale())
                                 .Run(Sequence(ScaleTo(0.3f, scale * 1.1f), ScaleTo(0.3f, scale)));
    AddBlockToStack(cell, {.m_pNode = cell.m_pFixedBlockNode, .m_nType = BlockType::BeeCover});
    PlaySound("sound/GenerateSnow.mp3");
}

void BeeCovers::HandleSweetBox(int index)
{
    BlankDes& cell = Cell(index);
    cell.m_nSlotBlockType = BlockType::None;
    cell.m_pElementSprite.Remove();
    // Left as being erased, a cell under a new cover would wait for ever for a break that is not coming.
    cell.m_nStatus = CellState::Empty;
    GenerateBeeSweet(index);
}
