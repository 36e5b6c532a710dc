/*
 * Decides which elements can be picked up, which swaps are valid, and carries a swap out on the
 * cell records. The click tests look at one cell, while CheckTwoElementsCanChange weighs a pair:
 * free swap, state and walls first, then specials, then a match tried in both directions. The
 * trial reads the board without moving anything. ChangeBlankElement later exchanges the two
 * records and repairs whichever one became a hole.
 */
#include "rules/SwapRules.h"

#include <algorithm>

namespace {

// An empty cell is not refused here, so an element can be swapped into a hole; the caller rules
// out a pair of holes.
bool IsSwappable(const BlankDes& cell)
{
    return cell.m_nStatus != CellState::Moving && cell.m_nStatus != CellState::Erasing && cell.IsUncovered() &&
           CheckMoveSpecialTypeCanClick(cell.m_nSlotBlockType);
}

bool AcceptsColorBall(const BlankDes& cell)
{
    return cell.HasSprite() && CheckCanChangeWithColorBall(cell.m_nSlotBlockType);
}

bool HasColorBall(const BlankDes& a, const BlankDes& b)
{
    return a.m_nSpecialKind == SpecialKind::ColorBall || b.m_nSpecialKind == SpecialKind::ColorBall;
}

} // namespace

bool SwapRules::CheckSomeBlankElementCanClick(int index) const
{
    const BlankDes& cell = Cell(index);
    if (!cell.HasSprite() || cell.m_nStatus == CellState::Swapping)
        return false;
    // A block in the slot decides alone, and the layer stack is then not looked at.
    if (cell.m_nSlotBlockType != BlockType::None)
        return CheckMoveSpecialTypeCanClick(cell.m_nSlotBlockType);
    // Each layer must lie under the element. An empty stack passes.
    return std::ranges::all_of(cell.m_vecBlockStack, CheckBlockOrderUnderElement, &SpecialElementDataDes::m_nType);
}

bool SwapRules::IsDraggable(int index) const
{
    const BlankDes& cell = Cell(index);
    return cell.Exists() && cell.IsAtRest() && CheckSomeBlankElementCanClick(index) && !HasSlime(index);
}

bool SwapRules::TakesTouch(int index) const
{
    const BlankDes& cell = Cell(index);
    return cell.IsUncovered() && CheckMoveSpecialTypeCanClick(cell.m_nSlotBlockType) && !HasSlime(index);
}

bool SwapRules::FiresAlone(int index) const
{
    const BlankDes& cell = Cell(index);
    return cell.Exists() && cell.IsAtRest() && cell.HasSprite() && cell.IsSpecial() && TakesTouch(index);
}

bool SwapRules::CheckBlankElementCanClickInGameInit(int index) const
{
    const BlankDes& cell = Cell(index);
    // Looks at no sprite and no status, only at the open flag, the slot block and the layers. A
    // layer passes with either trait, Under or Falls.
    return cell.m_nExist == CellExist::Open && CheckMoveSpecialTypeCanClick(cell.m_nSlotBlockType) &&
           std::ranges::all_of(cell.m_vecBlockStack, [](const SpecialElementDataDes& layer) {
               return HasTrait(layer.m_nType, BlockTrait::Under | BlockTrait::Falls);
           });
}

bool SwapRules::CheckTwoElementsCanChange(int cellA, int cellB)
{
    // A free swap wins over all the rules below, walls included, and is spent by the first call.
    // Even a mere trial spends it, so callers should do their cheaper refusals first.
    if (m_Round.m_nFreeSwap == 1) {
        m_Round.m_nFreeSwap = 0;
        return true;
    }
    const BlankDes& a = Cell(cellA);
    const BlankDes& b = Cell(cellB);
    // One empty cell is allowed, two are not. Two keys may not trade places either.
    const bool bothEmpty = a.m_nStatus == CellState::Empty && b.m_nStatus == CellState::Empty;
    if (bothEmpty || !IsSwappable(a) || !IsSwappable(b) || (a.HoldsKey() && b.HoldsKey()) ||
        m_Walls.CheckHavePaddleBetweenTwoBlanks(cellA, cellB))
        return false;
    // A colour ball needs no match, but both cells must hold a sprite that accepts it. This comes
    // before the test for specials, which would otherwise let the pair through.
    if (HasColorBall(a, b)) {
        return AcceptsColorBall(a) && AcceptsColorBall(b) && a.m_nSlotBlockType != BlockType::Pillar &&
               a.m_nSlotBlockType != BlockType::Reserved41;
    }
    // Either element may complete the match, so both moves are tried. A special on either side
    // makes the trial needless.
    return a.IsSpecial() || b.IsSpecial() || MatchesWhenMoved(cellB, cellA) || MatchesWhenMoved(cellA, cellB);
}

bool SwapRules::MatchesWhenMoved(int from, int to) const
{
    const int color = Cell(from).m_nColor;
    if (Cell(from).m_nStatus == CellState::Empty || !IsMatchColor(color))
        return false;
    const auto joins = [=](const BlankDes& cell, int index) {
        // The record at the old place still shows the colour and must not count. If colour 3 moves
        // from (2, 2) to (2, 3), the cells (2, 0) and (2, 1) do not join it, because (2, 2) would
        // be left behind. Keys, moving elements and hidden ones do not count either.
        return cell.m_nColor == color && index != from && cell.Exists() && cell.IsAtRest() && !cell.HoldsKey() &&
               CheckSomeBlankElementCanSee(cell);
    };
    return AnyShapeFits(m_Board, m_Board.CellOf(to), m_Rules, joins);
}

void SwapRules::ChangeBlankElement(int cellA, int cellB, bool apply)
{
    if (!apply)
        return;
    BlankDes& a = Cell(cellA);
    BlankDes& b = Cell(cellB);
    // The sprite pointer is exchanged apart from the rest of the data. Both must be done before
    // settling, which tells a hole by its missing sprite.
    std::swap(a.m_pElementSprite, b.m_pElementSprite);
    a.SwapElementData(b);
    SettleAfterSwap(cellA);
    SettleAfterSwap(cellB);
    // The test is the same for either order of the cells, so it does not matter that they have
    // already been exchanged.
    if (HasColorBall(a, b) || (a.IsSpecial() && b.IsSpecial())) {
        m_Host.NotifySpecialItemChange(cellA, cellB);
        // Overrides the false that SwapInput sets just before this call, as the host has been told
        // to handle this pair.
        m_Round.m_bCheckEraseDone = true;
    }
}

void SwapRules::SettleAfterSwap(int index)
{
    BlankDes& cell = Cell(index);
    if (cell.HasSprite()) {
        // The element sits at a new index, so the host has to renew its tag.
        m_Host.RetagElement(index);
    } else {
        // After a swap with a hole, the cell that the element left must be marked empty and
        // cleared, or the old data would still describe an element there.
        cell.m_nStatus = CellState::Empty;
        cell.Vacate();
    }
}
