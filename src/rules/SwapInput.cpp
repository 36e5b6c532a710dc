/*
 * Turns touches into swaps, fired specials and booster use. TouchBegin stores the start cell and
 * may select it, TouchMove swaps as soon as the finger enters a suitable neighbour, and TouchEnd
 * handles what is left: a tap on a second cell, a second tap on the selected one, or a booster
 * target. Both ways of swapping meet in Swap, which updates the shared round state, tells the host
 * and then changes the records. While a booster is aimed, selection and dragging are bypassed.
 */
#include "rules/SwapInput.h"

#include <cstdlib>

namespace {

/// The one booster that takes two cells.
constexpr int kFreeSwapBooster = 7;

// A result of 1 means that the cells share an edge. Diagonal neighbours such as (2, 3) and (3, 4)
// are 2 apart.
int StepsBetween(BlankIndexDes a, BlankIndexDes b)
{
    return std::abs(a.m_nRow - b.m_nRow) + std::abs(a.m_nCol - b.m_nCol);
}

} // namespace

bool SwapInput::TouchBegin(const CellTouch& touch)
{
    // Set for booster touches too, so that ForgetSelection sees the finger in either mode.
    m_bTouching = AcceptsTouch(touch);
    if (!m_bTouching || IsBoosterAimed())
        return m_bTouching;

    const BlankIndexDes cell = m_Board.CellOf(touch.cell);
    m_bTouchBegan = true;
    m_Round.m_nTouchRow = cell.m_nRow;
    m_Round.m_nTouchCol = cell.m_nCol;
    // A touch on the selected cell or right beside it, at distance 0 or 1, keeps the old
    // selection. TouchEnd can then fire that cell or swap the two; a touch farther away selects
    // anew.
    m_bNewSelection = m_nSelectedCell == kNoCell || StepsBetween(cell, m_Board.CellOf(m_nSelectedCell)) > 1;
    if (m_bNewSelection)
        Select(touch.cell);
    return true;
}

bool SwapInput::AcceptsTouch(const CellTouch& touch) const
{
    if (!m_Round.m_bTouchEnabled || !m_Round.m_bCheckEraseDone || !m_bGameStarted)
        return false;
    // The range test must come first, because the host calls after it take the cell as an index.
    if (touch.cell < 0 || touch.cell >= m_Board.CellCount() || !m_Host.CheckSomePosCanClickInGuide(touch.cell) ||
        !m_Host.HitsCell(touch.cell, touch.point))
        return false;
    // An aimed booster may target cells that the player could not pick up for a swap.
    return IsBoosterAimed() || m_Swaps.TakesTouch(touch.cell);
}

bool SwapInput::TakesInput() const
{
    return m_Round.m_bTouchEnabled && m_bGameStarted && !m_Host.IsGameOver();
}

void SwapInput::TouchMove(const CellTouch& touch)
{
    if (!TakesInput() || IsBoosterAimed() || !m_bTouchBegan)
        return;
    const BlankIndexDes start{m_Round.m_nTouchRow, m_Round.m_nTouchCol};
    const int from = m_Board.IndexOf(start);
    for (const BlankIndexDes step : kFourSteps) {
        const int to = m_Board.IndexOf(start + step);
        // The index is worked out before the board test but may be used only after it, so OnBoard
        // has to stay first in this condition.
        if (!m_Board.OnBoard(start + step) || !CanDragInto(to) || !m_Host.HitsCell(to, touch.point))
            continue;
        // Reaching the neighbour makes the touch a drag. With the selection gone, TouchEnd does
        // not treat the release as a tap, even if no swap follows.
        DropSelection();
        if (!CanSwapNow(to, from))
            continue;
        // The guide is asked before the swap rules, because CheckTwoElementsCanChange uses up a
        // free swap and must not run for a swap that the guide refuses.
        if (m_Host.CheckTwoElementCanChangeInGuide(from, to))
            Swap(from, to, m_Swaps.CheckTwoElementsCanChange(to, from));
        return;
    }
}

bool SwapInput::CanDragInto(int index) const
{
    const BlankDes& cell = Cell(index);
    if (!m_Host.CheckSomePosCanClickInGuide(index) || !cell.Exists())
        return false;
    // A resting or busy element is judged by the swap rules. A hole can be entered if it has no
    // fixed block, or one that lies under elements.
    if (cell.HasSprite() && cell.m_nStatus != CellState::Empty)
        return m_Swaps.IsDraggable(index);
    return !cell.m_pFixedBlockNode || CheckBlockOrderUnderElement(cell.m_nFixedBlockType);
}

bool SwapInput::CanSwapNow(int to, int from) const
{
    // A hole on a conveyor takes touches like any cell.
    return Cell(to).Exists() && Cell(from).Exists() && !m_Host.CheckBeInActions(to, from);
}

void SwapInput::TouchEnd(const CellTouch& touch)
{
    m_bTouching = false;
    if (!TakesInput() || (!IsBoosterAimed() && m_nSelectedCell == kNoCell) || !m_Host.HitsCell(touch.cell, touch.point))
        return;
    if (IsBoosterAimed())
        TapWithBooster(touch.cell);
    else if (touch.cell != m_nSelectedCell)
        SwapSelectedWith(touch.cell);
    else if (!m_bNewSelection)
        FireSelected();
}

void SwapInput::TapWithBooster(int index)
{
    if (m_nUseItemType != kFreeSwapBooster) {
        // The arguments of UseBooster differ by booster: here they are the row and column of one
        // cell, in the free swap below the indices of two cells.
        const BlankIndexDes cell = m_Board.CellOf(index);
        if (!Cell(index).HoldsKey() || !Cell(index).IsUncovered())
            UseBooster(cell.m_nRow, cell.m_nCol);
    } else if (m_nItemFirstCell == kNoCell) {
        m_nItemFirstCell = index;
        m_Host.ShowHighLight(index, true);
    } else if (m_nItemFirstCell == index) {
        // A second tap on the first cell takes the choice back but leaves the booster aimed.
        m_Host.RestoreOpacity(index);
        m_nItemFirstCell = kNoCell;
    } else {
        UseBooster(m_nItemFirstCell, index);
    }
}

void SwapInput::UseBooster(int a, int b)
{
    m_Round.m_bColorChangeDone = m_Round.m_bTouchEnabled;
    m_Host.HandleUseItem(a, b);
    m_nUseItemType = 0;
    m_nItemFirstCell = kNoCell;
    DropSelection();
}

void SwapInput::FireSelected()
{
    if (!m_Host.CheckAndBombSpecialElement(m_nSelectedCell))
        return;
    m_Round.m_bRoundOverDone = false;
    DropSelection();
}

void SwapInput::SwapSelectedWith(int index)
{
    const int from = m_nSelectedCell;
    m_Host.ShowHighLight(0, false);
    if (StepsBetween(m_Board.CellOf(from), m_Board.CellOf(index)) != 1)
        return;
    // The selection is cleared before the swap is tried, so a refused swap leaves none behind. The
    // local copy keeps the start cell.
    m_nSelectedCell = kNoCell;
    m_bTouchBegan = false;
    if (CanSwapNow(index, from) && m_Host.CheckTwoElementCanChangeInGuide(from, index))
        Swap(from, index, m_Swaps.CheckTwoElementsCanChange(from, index));
}

void SwapInput::Swap(int from, int to, bool valid)
{
    m_bTouchBegan = false;
    m_Round.m_nTouchRow = m_Board.CellOf(from).m_nRow;
    m_Round.m_nTouchCol = m_Board.CellOf(from).m_nCol;
    m_Round.m_nMoveToRow = m_Board.CellOf(to).m_nRow;
    m_Round.m_nMoveToCol = m_Board.CellOf(to).m_nCol;
    // An invalid swap still records its cells and goes to the host, but it opens no new round and
    // leaves the records as they are.
    if (valid) {
        m_Round.m_bBeeMoved = false;
        m_Round.m_bCheckEraseDone = false;
        m_Round.m_bRoundOverDone = false;
        m_Round.m_bColorChangeDone = m_Round.m_bTouchEnabled;
    }
    m_Host.ChangeTwoElement(to, from, valid);
    // Has to come after the flags above: for a colour ball or two specials it sets
    // m_bCheckEraseDone back to true. The host call before it still finds the records unswapped.
    m_Swaps.ChangeBlankElement(from, to, valid);
}

void SwapInput::Select(int index)
{
    m_nSelectedCell = index;
    m_Host.ShowHighLight(index, true);
}

void SwapInput::DropSelection()
{
    m_nSelectedCell = kNoCell;
    m_Host.ShowHighLight(0, false);
}

void SwapInput::AimBooster(int booster)
{
    if (booster == 0 && IsBoosterAimed()) {
        // Cancelling hands the host the first cell chosen for a free swap, or kNoCell if there is
        // none.
        m_Host.HandleNoUseItem(m_nItemFirstCell);
        m_nItemFirstCell = kNoCell;
    }
    m_nUseItemType = booster;
}

bool SwapInput::ForgetSelection()
{
    if (!m_bTouching)
        m_nSelectedCell = kNoCell;
    return !m_bTouching;
}
