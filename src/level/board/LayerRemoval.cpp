/*
 * Takes a layer off a cell in two stages: `HandleSpecialBroken` plays the break and lets the
 * obstacle classes react, and `DeleteStackTop` then changes the cell's record. Layers that cannot
 * drop live in the cell's block stack, with the top one repeated in `m_nFixedBlockType` and
 * `m_pFixedBlockNode`; layers that can drop live in the slot. A layer of several stages is
 * replaced by its next stage instead of going away. A slot block that goes away leaves a tagged
 * placeholder, whose callback empties the cell shortly after.
 */
#include "level/board/LayerRemoval.h"

#include "level/LevelNodes.h"
#include "level/LevelTags.h"
#include "level/board/BlockStack.h"
#include "level/board/ElementLook.h"
#include "level/board/LayerLook.h"
#include "level/board/obstacles/BeeCovers.h"
#include "level/board/obstacles/Collectables.h"
#include "level/board/obstacles/IcePieces.h"
#include "level/board/obstacles/LuckySacks.h"
#include "level/board/obstacles/MagicBeans.h"
#include "level/board/obstacles/SnailCats.h"
#include "level/board/obstacles/TripleRockets.h"
#include "level/erase/ElementBreak.h"

using namespace engine;

namespace {

/// How many times an erase next to the cell lists it for a hit: once for a hard cover, once for the rest.
int SideHitsTaken(const BlankDes& cell)
{
    // The two flags add up to 0, 1 or 2: chocolate over a snow-like slot block other than stone
    // gives 2.
    const int fixed = cell.m_nFixedBlockType;
    const int slot = cell.m_nSlotBlockType;
    const bool hardCover = CheckIfChocolate(fixed) || fixed == BlockType::Pillar;
    const bool other = IsBeeCover(fixed) || (CheckTypeIsLikeSnow(slot) && slot != BlockType::Stone);
    return hardCover + other;
}

} // namespace

bool LayerRemoval::CheckAndHandleIceIn(Node& element, bool& hit)
{
    // The double slime is looked up first, because it leaves a single one behind, while a single
    // one goes for good.
    Node* doubleSlime = element.ChildByTag(kTagDoubleSlime);
    Node* slime = doubleSlime ? doubleSlime : element.ChildByTag(kTagSlime);
    if (!slime)
        return false;

    // The slime takes over the element's tag, since `HandleSpecialBroken` finds the cell through
    // the tag of the sprite it is given.
    HandleSpecialBroken(doubleSlime ? BlockType::DoubleSlime : BlockType::Slime, slime->Tagged(element.Tag()));
    slime->RemoveFromParent();
    if (doubleSlime)
        AddSlime(element, BlockType::Slime, 1);
    hit = false;
    return true;
}

bool LayerRemoval::HandleSpecialBroken(int type, Node& sprite)
{
    const int index = sprite.Tag();
    if (!React(type, index))
        return false;

    const int color = Cell(index).m_nColor;
    if (type == BlockType::TimeBomb) {
        PlaySound("sound/New/TimeBomb_Remove.mp3");
        // Movements are numbered one above the colour: colour 2 plays movement 3.
        PlayOver(sprite, kTimeBombAnimation, color + 1);
    } else if (type == BlockType::ColorStone) {
        PlaySound("sound/comb_2.mp3");
        PlayOver(sprite, "GameLayer/actions/ElementBallAnimation.ExportJson", color + 1);
    } else {
        PlayBreakEffect(type, sprite);
    }
    return true;
}

bool LayerRemoval::React(int type, int index)
{
    // Cases that return false suppress the break effect and keep the layer; the others leave the
    // switch for the final true.
    switch (type) {
    case BlockType::LuckySack: Get<LuckySacks>().HandleLuckyDeberis(index); return false;
    case BlockType::Key: Cell(index).m_nStatus = CellState::AtRest; return false;
    case BlockType::SweetBox: Get<BeeCovers>().HandleSweetBox(index); return false;
    case BlockType::Ice:
    case BlockType::DoubleIce: Get<IcePieces>().HandleIceBreak(index); break;
    case BlockType::BeeCover:
    // `SwapView::BeginMove` clears this flag at the next valid swap.
    case BlockType::DoubleBeeCover: State().m_bBeeCoverBroken = true; break;
    case BlockType::SnailCat: Get<SnailCats>().HandleButterFlyErase(index); break;
    case BlockType::Stone: Get<Collectables>().HandleSpecialMoveFruit(index); break;
    case BlockType::Fruit: Get<Collectables>().HandleMoveFruit(index); break;
    case BlockType::Diamond: Get<Collectables>().HandleCollectDiamond(index); break;
    case BlockType::MoveBean: Get<MagicBeans>().HandleAddStep(index); break;
    case BlockType::TimeBean: Get<MagicBeans>().HandleAddTime(index); break;
    case BlockType::TripleRocket: Get<TripleRockets>().HanldeFireworks(index); break;
    default: break;
    }
    return true;
}

void LayerRemoval::DeleteStackTop(BlankDes& cell, int type, bool& hit)
{
    if (!BlockCanDrop(type)) {
        RemoveFixedLayer(cell, type);
        return;
    }
    if (cell.m_nSlotBlockType == BlockType::None)
        return;
    // Slime shields the slot block: it uses up the hit, and the block keeps its type and stage.
    if (cell.HasSprite() && CheckAndHandleIceIn(*cell.m_pElementSprite, hit))
        return;

    if (CheckIsMultiBlock(type)) {
        StepDownSlotBlock(cell, GetMultiBlockAfterEraseType(type));
    } else {
        // The type has to be passed on before the slot is cleared, as a lucky sack is told apart
        // by it.
        HandSpecialBlockErase(cell, cell.m_nSlotBlockType);
        cell.m_nSlotBlockType = BlockType::None;
    }
}

void LayerRemoval::RemoveFixedLayer(BlankDes& cell, int type)
{
    // A type that does not match the top leaves the cell as it is, so a late call cannot take a
    // different layer that has come to the top since.
    if (cell.m_vecBlockStack.empty() || cell.m_vecBlockStack.back().m_nType != type)
        return;
    if (CheckIsMultiBlock(type))
        StepDownFixedLayer(cell, GetMultiBlockAfterEraseType(type));
    else
        PopFixedLayer(cell);
}

void LayerRemoval::StepDownSlotBlock(BlankDes& cell, int type)
{
    cell.m_nSlotBlockType = type;
    cell.m_nStatus = CellState::AtRest;
    cell.m_pElementSprite.Remove();
    cell.m_pElementSprite = AddLayerSprite(Layer(), cell, type).Scaled(GetResScale());
}

void LayerRemoval::StepDownFixedLayer(BlankDes& cell, int type)
{
    cell.m_nFixedBlockType = type;
    cell.m_nStatus = CellState::AtRest;
    cell.m_pFixedBlockNode.Remove();
    cell.m_pFixedBlockNode = AddLayerSprite(Layer(), cell, type).Scaled(GetResScale() * kLayerOversize);
    // The stack entry must change along with the two fields: `RemoveFixedLayer` compares its type,
    // and a stale one would make the next removal do nothing.
    cell.m_vecBlockStack.back() = {.m_pNode = cell.m_pFixedBlockNode, .m_nType = type};
}

void LayerRemoval::PopFixedLayer(BlankDes& cell)
{
    std::vector<SpecialElementDataDes>& stack = cell.m_vecBlockStack;
    // Copied, because popping destroys the entry, and the state chosen for an emptied stack
    // depends on its type.
    const int removed = stack.back().m_nType;
    stack.pop_back();
    cell.m_pFixedBlockNode.Remove();

    if (stack.empty()) {
        const int withElement = CheckBlockOrderUnderElement(removed) ? CellState::Erasing : CellState::AtRest;
        cell.m_nStatus = cell.HasSprite() ? withElement : CellState::Empty;
    } else if (const SpecialElementDataDes& top = stack.back(); BlockCanDrop(top.m_nType)) {
        // A block that can drop moves from the stack to the slot. `top` refers into the stack, so
        // its counter has to be read before the entry is popped.
        MoveIntoSlot(cell, top);
        if (top.m_nType == BlockType::TimeBomb)
            cell.m_nCounter = top.m_nCounter;
        cell.m_nStatus = CellState::AtRest;
        stack.pop_back();
    } else {
        // An element left under a lock stays at rest, as under a lock placed with the level: an empty state would take
        // it out of every match, and the lock could then break only in a blast.
        const bool canMatch = cell.HasSprite() && HasTrait(top.m_nType, BlockTrait::Under | BlockTrait::Locks);
        cell.m_nStatus = canMatch ? CellState::AtRest : CellState::Empty;
    }
    // Runs last, when the stack has its final top.
    FixTopLayer(cell);
}

void LayerRemoval::HandSpecialBlockErase(BlankDes& cell, int type)
{
    if (type == BlockType::LuckySack) {
        Get<LuckySacks>().HandleLuckyDeberis(cell.m_nIndex);
        return;
    }
    cell.m_pElementSprite.Remove();
    cell.m_nStatus = CellState::Erasing;
    // The sprite is already gone, so a placeholder carries the cell's index through the 0.1
    // seconds until `BreakOverCallBack`.
    Layer()
        .Add<Sprite>(kPlaceholderPicture)
        .Tagged(cell.m_nIndex)
        .Run(Sequence(Delay(0.1f), Call([this](Node& placeholder) { BreakOverCallBack(placeholder); })));
}

void LayerRemoval::BreakOverCallBack(Node& node)
{
    // The queue is cleaned while the node still exists, since its entry is found by comparing
    // addresses.
    std::erase_if(State().m_vSpecialEraseQueue, [&](const Handle<Sprite>& queued) { return queued.Get() == &node; });
    BlankDes& cell = Cell(node.Tag());
    // The state may have changed during the delay; a cell that is no longer being erased keeps its
    // content.
    if (cell.m_nStatus == CellState::Erasing)
        Get<ElementBreak>().LeaveEmpty(cell);
    node.RemoveFromParent();
}

void LayerRemoval::CheckAndHandleArroundSpecialBlock(int row, int col)
{
    std::vector<int>& listed = State().m_vecSideHitCells;
    for (const BlankIndexDes step : kFourSteps) {
        const BlankDes& neighbour = Cell(BlankIndexDes{row, col} + step);
        // A cell already in the list is passed over, so a second erase beside it adds no more
        // hits. For a cell that takes no side hits the insertion count is 0, which adds nothing.
        if (neighbour.m_nIndex != kNoCell && neighbour.m_nStatus != CellState::Erasing &&
            !CheckIntInArray(neighbour.m_nIndex, listed))
            listed.insert(listed.end(), SideHitsTaken(neighbour), neighbour.m_nIndex);
    }
}

bool LayerRemoval::CheckDelayBlankStatusChange(int index) const
{
    return Cell(index).Exists() && !Cell(index).HasSprite();
}

void LayerRemoval::PlayEffectByType(int type)
{
    if (CheckIfLockType(type))
        PlaySound("sound/UnlockLock.mp3");
}
