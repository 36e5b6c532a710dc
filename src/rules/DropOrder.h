#pragma once

#include "rules/RulesPart.h"

#include <array>

namespace DropMethod {
/// In which order a level fills its cells. Every other number fills by columns.
enum Code : int { Rows = 0, Regions = 1, Columns = 2 };
} // namespace DropMethod

/// Sorts by row, then column, and drops duplicates.
void SortSeq(CellList& cells);
bool CheckElementInArray(int row, int col, const CellList& cells);

/// The level's transports, and the order in which its empty cells are filled.
class DropOrder : public RulesPart {
public:
    explicit DropOrder(RulesShared& shared);

    /// The cell that feeds this one through a transport, or `kNoCell`.
    int CheckAndFindFromIndex(int row, int col) const { return m_Feeders[m_Board.IndexOf({row, col})]; }
    /// The cell into which a transport takes this one's element, or `kNoCell`.
    int CheckAndFindToIndex(int row, int col) const { return m_Outlets[m_Board.IndexOf({row, col})]; }
    /// Where the cell's next element comes from: its feeder or the place above it, which may be off the board.
    BlankIndexDes Upstream(BlankIndexDes cell) const;

    DropMethod::Code Method() const;
    /// Worked out afresh each time, since conveyors move holes.
    void Build(CellList& order) const;

private:
    void ScanRows(CellList& order) const;
    void CaculateDropSeq(CellList& order) const;
    void RootFirstVisitAllIndexes(CellList& order) const;
    void FindContactIndexes(int row, int col, CellList& out) const;

    std::array<int, kMaxBoardCells> m_Feeders{};
    std::array<int, kMaxBoardCells> m_Outlets{};
};

enum class FillResult { Skipped, Filled, Blocked };

/// One pass of `fill(cell)` over the order. It is cut short where the method wants a cell that was blocked to look
/// again; true when another pass is due.
template <class Fill>
bool RunFillPass(const CellList& order, DropMethod::Code method, const Fill& fill)
{
    bool filled = false;
    bool blocked = false;
    bool restartOnFill = false;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const bool newRow = method == DropMethod::Rows && i > 0 && order[i].m_nRow != order[i - 1].m_nRow;
        const bool newColumn = method == DropMethod::Columns && i > 0 && order[i].m_nCol != order[i - 1].m_nCol;
        if ((newRow || newColumn) && filled && blocked)
            return true;
        if (blocked && (newRow || method == DropMethod::Regions))
            restartOnFill = true;

        const FillResult result = fill(order[i]);
        if (result == FillResult::Filled && restartOnFill)
            return true;
        filled = filled || result == FillResult::Filled;
        blocked = blocked || result == FillResult::Blocked;
    }
    return filled && blocked;
}

template <class Fill>
void FillInPasses(const CellList& order, DropMethod::Code method, const Fill& fill)
{
    while (RunFillPass(order, method, fill)) {
    }
}
