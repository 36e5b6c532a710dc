#pragma once

#include "rules/DropOrder.h"

/// Finds the element that fills an empty cell and the way it takes: straight down or through a transport, else from
/// the upper left, else from the upper right.
class DropPaths : public RulesPart {
public:
    DropPaths(RulesShared& shared, const DropOrder& order);

    /// Forgets the last search, and how many elements the drop points have given.
    void ClearSearchFlags();
    /// The source's cell index, or `kNoCell` when the cell is blocked. The path runs from the start to the target; a
    /// new element's starts above its drop point.
    int FindDrowElement(int row, int col, CellList& path, bool& isNew);
    /// Reserves the paths along which the cells now being erased will be filled, by playing it out on the backup.
    void CaculateAfterBombPath(const CellList& order);
    void ReleaseReservedPaths() { m_vecDropPath.clear(); }
    /// Whether the backup, as the last simulation and search left it, has a source for the cell.
    bool CheckPosCanDrop(int row, int col);

    int getDropPointsTimes(int index) { return m_mapDropTimes[index]; }
    void AddDropPointsTimes(int index) { ++m_mapDropTimes[index]; }

private:
    /// On the backup, cells being erased count as empty and walls do not stop diagonal steps.
    enum class Board { Live, Backup };

    int CaculateDrowElement(int row, int col, CellList& path, bool& isNew);
    int Search(Board board, BlankIndexDes target, CellList& path, bool& isNew);
    int TakeElement(const BlankDes& source, CellList& path) const;
    int TakeNewElement(CellList& path);
    void StepUpstream(Board board);
    bool SearchLeftUp(Board board, BlankIndexDes from);
    bool SearchRightUp(Board board, BlankIndexDes from);
    bool CanSlideFrom(Board board, BlankIndexDes corner, BlankIndexDes into) const;
    bool IsUnvisitedAndOpen(Board board, BlankIndexDes cell) const;
    bool CheckUnderBlankNoElement(int row, int col) const;
    bool CheckUnderBlankNoElement1(int row, int col) const;
    bool CheckBlankEmpty(int index) const;
    int Downstream(int row, int col) const;
    BlankDes& Record(Board board, BlankIndexDes cell) const;
    void ForgetVisits() { m_vecSearchFlags.assign(m_Board.CellCount(), 0); }
    void PushAndSetAleadySearchFlags(BlankIndexDes cell);

    const DropOrder& m_Order;
    CellList m_vecDropPath;            ///< The reserved cells.
    std::map<int, int> m_mapDropTimes; ///< By drop point: how many rows above it the next new element starts.
    std::vector<int> m_vecSearchFlags;
    CellList m_vecStack; ///< From the target up to the cell being examined.
};
