/*
 * Fills the board with random contents by trial. Each try goes over the cells that hold a matching
 * colour, then asks the rules whether the whole board will do; DrawColor avoids runs of three on
 * the way. During the tries only the records change, and the sprites of blocks are made once at
 * the end.
 */
#include "level/board/InitialFill.h"

#include "level/board/LayerLook.h"
#include "rules/GameRulesInferface.h"
#include "rules/RandomPicks.h"

namespace {

/// Some boards have too few colours or cells ever to come out right; they keep the last try.
constexpr int kMaxTries = 1000;

bool KeepsItsContent(const BlankDes& cell)
{
    using namespace BlockType;
    const int slot = cell.m_nSlotBlockType;
    return cell.IsSpecial() || slot == Key || slot == Stone || slot == Fruit || slot == SweetBox || slot == MoveBean ||
           slot == TimeBean;
}

bool IsFilled(const BlankDes& cell)
{
    return cell.m_nExist == CellExist::Open && IsMatchColor(cell.m_nColor);
}

} // namespace

void InitialFill::FillInitData()
{
    int tries = 0;
    // The counter rises only after a failed try, so the body runs at most 1000 times.
    do {
        for (BlankDes& cell : Board().getBlankInfo()) {
            if (IsFilled(cell))
                FillCell(cell);
        }
    } while (!Rules().CheckIfNormalStatus() && ++tries < kMaxTries);

    for (BlankDes& cell : Board().getBlankInfo()) {
        // New blocks have no sprite yet, and coloured ones may have changed colour since theirs
        // was drawn.
        const bool isNewBlock = cell.m_nSlotBlockType != BlockType::None && !cell.HasSprite();
        if (IsFilled(cell) && (isNewBlock || HasTrait(cell.m_nSlotBlockType, BlockTrait::Colored)))
            RedrawBlock(cell);
    }
}

bool InitialFill::CheckOnePosColorNormal(int row, int col, int color) const
{
    // At the top and left edges this asks for rows and columns down to -2, and counts on Cell to
    // answer for them.
    const auto holdsColor = [&](int atRow, int atCol) {
        const BlankDes& cell = Cell({atRow, atCol});
        return cell.Exists() && cell.m_nColor == color;
    };
    return !(holdsColor(row - 1, col) && holdsColor(row - 2, col)) &&
           !(holdsColor(row, col - 1) && holdsColor(row, col - 2));
}

void InitialFill::FillCell(BlankDes& cell)
{
    // Blocks that an earlier try has drawn have no picture yet. If they stayed, the tries would flood the board.
    if (!cell.HasSprite())
        cell.m_nSlotBlockType = BlockType::None;
    cell.m_nStatus = CellState::AtRest;
    if (KeepsItsContent(cell))
        return;

    const LuckyList& list = Stage().InitElements;
    int slot = BlockType::None;
    if (list.empty()) {
        cell.m_nColor = DrawColor(cell);
    } else if (const LuckySpecialItemType& entry = list[FindChoosedElementByPro(list)];
               entry.Kind == LuckyKind::Element) {
        // A colour named by the list is taken without a look at its neighbours; only the check on
        // the whole board can reject it.
        cell.m_nColor = entry.Value;
    } else if (entry.Kind == LuckyKind::Block) {
        cell.m_nColor = DrawColor(cell);
        slot = BlockCanDrop(entry.Value) ? entry.Value : BlockType::None;
    } else {
        return;
    }

    // A coloured block that already has its sprite stays, and only takes the new colour.
    if (!HasTrait(cell.m_nSlotBlockType, BlockTrait::Colored))
        cell.m_nSlotBlockType = slot;
}

int InitialFill::DrawColor(const BlankDes& cell) const
{
    const auto [row, col] = Board().CellOf(cell.m_nIndex);
    int color = 0;
    int tries = 0;
    do {
        color = RandomEntry(Board().GetElementTypes());
    } while (!CheckOnePosColorNormal(row, col, color) && ++tries < kMaxTries);
    return color;
}

void InitialFill::RedrawBlock(BlankDes& cell)
{
    cell.m_pElementSprite.Remove();
    cell.m_pElementSprite = AddFirstLayerSprite(Layer(), cell, cell.m_nSlotBlockType, GetMoveElementZOrder());
}
