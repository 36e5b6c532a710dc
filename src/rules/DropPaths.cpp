/*
 * Finds which element falls into an empty cell and by which path. Search goes upstream from the
 * target, straight up or through a transport first and diagonally where that fails, until it meets
 * an element or an empty drop point. It works on the live board or on the backup copy, where
 * CaculateAfterBombPath plays out the falls after a blast. Paths in m_vecDropPath are reserved,
 * and later searches may not take elements from them.
 */
#include "rules/DropPaths.h"

#include <algorithm>

namespace {

bool IsEmptyOrErasing(const BlankDes& cell)
{
    return cell.m_nStatus == CellState::Empty || cell.m_nStatus == CellState::Erasing;
}

} // namespace

DropPaths::DropPaths(RulesShared& shared, const DropOrder& order) : RulesPart(shared), m_Order(order)
{
    ForgetVisits();
}

void DropPaths::ClearSearchFlags()
{
    // A count of 1 makes the next new element start one row above its drop point.
    for (auto& dropPoint : m_mapDropTimes)
        dropPoint.second = 1;
    m_Board.InitDropFlagsArrays(m_mapDropTimes);
    ForgetVisits();
}

int DropPaths::FindDrowElement(int row, int col, CellList& path, bool& isNew)
{
    ForgetVisits();
    return Search(Board::Live, {row, col}, path, isNew);
}

int DropPaths::CaculateDrowElement(int row, int col, CellList& path, bool& isNew)
{
    // Keeps the visits of earlier searches, unlike FindDrowElement; a caller that wants a fresh
    // search must forget them first.
    return Search(Board::Backup, {row, col}, path, isNew);
}

bool DropPaths::CheckPosCanDrop(int row, int col)
{
    CellList path;
    bool isNew = false;
    return m_Board.OnBoard({row, col}) && CaculateDrowElement(row, col, path, isNew) != kNoCell;
}

void DropPaths::CaculateAfterBombPath(const CellList& order)
{
    m_Board.InitBakArray();
    ReleaseReservedPaths();
    ClearSearchFlags();
    CellList path;
    // Columns are filled under the rule for regions here: after a blocked cell, the next cell that
    // is filled starts the pass again.
    const DropMethod::Code passes = m_Order.Method() == DropMethod::Rows ? DropMethod::Rows : DropMethod::Regions;
    FillInPasses(order, passes, [&](BlankIndexDes at) {
        BlankDes& target = Record(Board::Backup, at);
        if (target.m_nStatus != CellState::Erasing || target.m_nExist != CellExist::Open || !target.IsUncovered())
            return FillResult::Skipped;
        ForgetVisits();
        bool isNew = false;
        const int source = CaculateDrowElement(at.m_nRow, at.m_nCol, path, isNew);
        if (source == kNoCell)
            return FillResult::Blocked;
        m_vecDropPath.insert(m_vecDropPath.end(), path.begin(), path.end());
        // An element from the board leaves its cell empty. For a new one, source is merely the
        // drop point, through which it passes, so nothing is vacated.
        if (!isNew)
            m_Board.getSomeBakBlankInfo(source).m_nStatus = CellState::Empty;
        // No longer Erasing, so later passes skip this cell and the passes come to an end.
        target.m_nStatus = CellState::AtRest;
        return FillResult::Filled;
    });
}

/// Depth first. A cell stays visited when it is popped, so the one below it tries its diagonals next.
int DropPaths::Search(Board board, BlankIndexDes target, CellList& path, bool& isNew)
{
    m_vecStack.clear();
    PushAndSetAleadySearchFlags(target);
    while (!m_vecStack.empty()) {
        const BlankDes& cell = Record(board, m_vecStack.back());
        if (!CheckIsBlockDropType(cell.m_nFixedBlockType)) {
            // A cell that is still erasing counts as empty only in the simulation. On the live
            // board it ends the search, because TakeElement refuses it.
            const bool empty = board == Board::Live ? cell.m_nStatus == CellState::Empty : IsEmptyOrErasing(cell);
            isNew = empty;
            // The first element met decides the search: if it cannot be taken, no other branch is
            // tried. The value of isNew means something only when a source is returned.
            if (!empty)
                return TakeElement(cell, path);
            if (m_Board.CheckIfDropPoint(m_Board.IndexOf(m_vecStack.back())))
                return TakeNewElement(path);
        }
        StepUpstream(board);
    }
    return kNoCell;
}

int DropPaths::TakeElement(const BlankDes& source, CellList& path) const
{
    const BlankIndexDes at = m_vecStack.back();
    // An element that is falling, breaking, changing places or awaited by a flying special stays until that is over:
    // a fall would cancel its break, or carry it away from what is coming for it.
    if (!source.IsAtRest() || CheckElementInArray(at.m_nRow, at.m_nCol, m_vecDropPath))
        return kNoCell;
    // The stack runs from target to source and the path the other way: (5,2), (4,2), (3,2) becomes
    // (3,2), (4,2), (5,2).
    path.assign(m_vecStack.rbegin(), m_vecStack.rend());
    return m_Board.IndexOf(at);
}

int DropPaths::TakeNewElement(CellList& path)
{
    const BlankIndexDes dropPoint = m_vecStack.back();
    const int index = m_Board.IndexOf(dropPoint);
    // New elements queue above the board: for a drop point in row 0, the first starts in row -1
    // and the second in row -2.
    const BlankIndexDes start{dropPoint.m_nRow - getDropPointsTimes(index), dropPoint.m_nCol};
    const auto isInTheWay = [start](BlankIndexDes reserved) {
        return reserved.m_nCol == start.m_nCol && reserved.m_nRow <= start.m_nRow;
    };
    // A reserved cell at or above the start would put this element level with or ahead of one
    // already queued. A start in row -2 passes a reserved row -1, but not a reserved row -2.
    if (std::ranges::any_of(m_vecDropPath, isInTheWay))
        return kNoCell;
    path.assign(1, start);
    path.insert(path.end(), m_vecStack.rbegin(), m_vecStack.rend());
    // Counted only on success, so a refused attempt does not use up a place in the queue.
    AddDropPointsTimes(index);
    return index;
}

void DropPaths::StepUpstream(Board board)
{
    const BlankIndexDes at = m_vecStack.back();
    const BlankIndexDes up = m_Order.Upstream(at);
    // Above the top row there are no diagonals either, so the search backs out.
    if (up.m_nRow < 0)
        return m_vecStack.pop_back();

    const bool fed = m_Order.CheckAndFindFromIndex(at.m_nRow, at.m_nCol) != kNoCell;
    const bool passable = IsUnvisitedAndOpen(board, up) && !m_Walls.CheckBlockOnBlank(up.m_nRow, up.m_nCol);
    // A cell fed by a transport has no other source: it tries no diagonals, and its feeder is not
    // tested for existence. Otherwise the left corner is tried before the right, and a cell with
    // no way on is popped.
    if (passable && (fed || Record(board, up).Exists()))
        PushAndSetAleadySearchFlags(up);
    else if (fed || !(SearchLeftUp(board, at) || SearchRightUp(board, at)))
        m_vecStack.pop_back();
}

// An element with room below it falls straight down rather than sideways.
bool DropPaths::SearchLeftUp(Board board, BlankIndexDes from)
{
    const BlankIndexDes corner = from + kStepUp + kStepLeft;
    if (!CanSlideFrom(board, corner, from))
        return false;
    if (board == Board::Live ? CheckUnderBlankNoElement(corner.m_nRow, corner.m_nCol)
                             : CheckUnderBlankNoElement1(corner.m_nRow, corner.m_nCol))
        return false;
    PushAndSetAleadySearchFlags(corner);
    return true;
}

// On this side even the simulation looks below the corner on the live board.
bool DropPaths::SearchRightUp(Board board, BlankIndexDes from)
{
    const BlankIndexDes corner = from + kStepUp + kStepRight;
    if (!CanSlideFrom(board, corner, from) || CheckUnderBlankNoElement(corner.m_nRow, corner.m_nCol))
        return false;
    PushAndSetAleadySearchFlags(corner);
    return true;
}

bool DropPaths::CanSlideFrom(Board board, BlankIndexDes corner, BlankIndexDes into) const
{
    // The board test guards the lookups after it, which need a valid index.
    if (!m_Board.OnBoard(corner) || Record(board, corner).m_nExist != CellExist::Open ||
        !IsUnvisitedAndOpen(board, corner))
        return false;
    // Paddles stop a slide only on the live board; the simulation ignores them.
    return board == Board::Backup ||
           !m_Walls.CheckHavePaddleBetweenTwoBlanks(m_Board.IndexOf(corner), m_Board.IndexOf(into));
}

bool DropPaths::IsUnvisitedAndOpen(Board board, BlankIndexDes cell) const
{
    return m_vecSearchFlags[m_Board.IndexOf(cell)] == 0 && !CheckIsBlockDropType(Record(board, cell).m_nFixedBlockType);
}

bool DropPaths::CheckUnderBlankNoElement(int row, int col) const
{
    return CheckBlankEmpty(Downstream(row, col));
}

bool DropPaths::CheckUnderBlankNoElement1(int row, int col) const
{
    // Looks only at whether the cell is open and empty; covers and stacked blocks count in
    // CheckBlankEmpty alone.
    const BlankDes& below = m_Board.getSomeBakBlankInfo(Downstream(row, col));
    return below.m_nExist == CellExist::Open && IsEmptyOrErasing(below);
}

bool DropPaths::CheckBlankEmpty(int index) const
{
    const BlankDes& cell = Cell(index);
    return cell.m_nExist == CellExist::Open && IsEmptyOrErasing(cell) && cell.IsUncovered() &&
           LeavesElementFree(cell.m_nSlotBlockType) &&
           std::ranges::all_of(cell.m_vecBlockStack, LeavesElementFree, &SpecialElementDataDes::m_nType);
}

// Mirrors DropOrder::Upstream: a transport's outlet takes precedence over the cell below. For a
// corner, the row below is that of the cell being filled, so it is on the board.
int DropPaths::Downstream(int row, int col) const
{
    const int outlet = m_Order.CheckAndFindToIndex(row, col);
    return outlet != kNoCell ? outlet : m_Board.IndexOf({row + 1, col});
}

BlankDes& DropPaths::Record(Board board, BlankIndexDes cell) const
{
    const int index = m_Board.IndexOf(cell);
    return board == Board::Live ? Cell(index) : m_Board.getSomeBakBlankInfo(index);
}

void DropPaths::PushAndSetAleadySearchFlags(BlankIndexDes cell)
{
    // Stacked and marked together. The mark outlasts the pop, so a search enters each cell at most
    // once and must end, even where transports form a ring.
    m_vecStack.push_back(cell);
    m_vecSearchFlags[m_Board.IndexOf(cell)] = 1;
}
