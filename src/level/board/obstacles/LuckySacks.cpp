/*
 * Opens a sack that was hit: one weighted outcome is drawn from the stage's list, and the cell is
 * rewritten as a special, a time bomb or a cover. InitLuckySpecialItemsArray has to load the list
 * first, as an empty one leaves sacks untouched. Specials and bombs keep the sack's sprite and
 * dress it anew, while a cover removes it and goes onto the block stack.
 */
#include "level/board/obstacles/LuckySacks.h"

#include "core/GameTime.h"
#include "level/LevelNodes.h"
#include "level/LevelTags.h"
#include "level/board/BlockStack.h"
#include "level/board/ElementLook.h"
#include "level/board/LayerLook.h"
#include "rules/RandomPicks.h"

using namespace engine;

namespace {

constexpr const char* kOpening = "GameLayer/actions/LuckyPackOpen.ExportJson";

void PlayOpening(Sprite& sack)
{
    PlayEffectOnce(sack, kOpening, 0).At(sack.Center()).Z(100);
}

} // namespace

void LuckySacks::InitLuckySpecialItemsArray()
{
    Random().Reseed(GameTime());
    m_vecLuckyItems = Stage().LuckyGenerate;
}

void LuckySacks::HandleLuckyDeberis(int index)
{
    BlankDes& cell = Cell(index);
    if (m_vecLuckyItems.empty() || !cell.HasSprite())
        return;
    cell.m_nStatus = CellState::AtRest;
    cell.m_pElementSprite->Z(GetMoveElementZOrder()).Scaled(GetResScale()).RemoveChildByTag(kTagClaimedFlash);
    PlaySound("sound/New/MysterySack_Open.mp3");

    // The weight matters only to the draw. A pair that fits no branch below leaves the cell at
    // rest with its sack.
    const auto [kind, value, weight] = m_vecLuckyItems[FindChoosedElementByPro(m_vecLuckyItems)];
    if (kind == kOutcomeSpecial)
        BecomeSpecial(cell, value);
    else if (kind == kOutcomeBlock && value == BlockType::TimeBomb)
        BecomeBomb(cell);
    else if (kind == kOutcomeBlock && (value == BlockType::Chocolate1 || value == BlockType::BeeCover))
        BecomeCover(cell, value);
}

void LuckySacks::BecomeSpecial(BlankDes& cell, int kind)
{
    cell.m_nSlotBlockType = BlockType::None;
    // A kind outside the range, such as -1, becomes a plain element.
    cell.m_nSpecialKind = kind >= 0 && kind < SpecialKind::Plain ? kind : SpecialKind::Plain;
    // The direction must be set before the sprite is dressed from the cell.
    if (kind == SpecialKind::Line)
        cell.m_nDirection = RandomLineDirection();
    DressElement(*cell.m_pElementSprite, cell);
    PlayOpening(*cell.m_pElementSprite);
}

void LuckySacks::BecomeBomb(BlankDes& cell)
{
    cell.m_nSlotBlockType = BlockType::TimeBomb;
    cell.m_nCounter = State().m_nBombStartCount;
    DressCell(*cell.m_pElementSprite, cell);
    PlayOpening(*cell.m_pElementSprite);
}

void LuckySacks::BecomeCover(BlankDes& cell, int type)
{
    // Played on the layer at the sprite's position, because an effect attached to the sprite would
    // go with it in the next step.
    PlayEffectOnce(Layer(), kOpening, 0).At(cell.m_pElementSprite->Position()).Z(20);
    cell.m_pElementSprite.Remove();
    cell.m_nSlotBlockType = BlockType::None;
    cell.m_nColor = ElementColor::None;
    AddBlockToStack(cell, {.m_pNode = AddFirstLayerSprite(Layer(), cell, type, kZOverElement), .m_nType = type});
    FixTopLayer(cell);
    if (type == BlockType::BeeCover)
        State().m_bSackBeeCover = true;
}
