/*
 * Holds the level's transports as two lookup tables and lists the board's cells in the order in
 * which they are to be filled. The constructor fills the tables, and the scans use them to follow
 * elements upstream. Build picks one of three scans: whole rows, connected regions, or walks up
 * from the out points.
 */
#include "rules/DropOrder.h"

#include <algorithm>
#include <bitset>

namespace {

using CellSet = std::bitset<kMaxBoardCells>;

constexpr BlankIndexDes kEightSteps[] = {kStepLeft, kStepUp, kStepRight, kStepDown, {-1, -1}, {-1, 1}, {1, 1}, {1, -1}};

} // namespace

void SortSeq(CellList& cells)
{
    std::ranges::sort(cells);
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
}

bool CheckElementInArray(int row, int col, const CellList& cells)
{
    return std::ranges::find(cells, BlankIndexDes{row, col}) != cells.end();
}

DropOrder::DropOrder(RulesShared& shared) : RulesPart(shared)
{
    // Zero is a valid cell index, so "no transport" needs its own value.
    m_Feeders.fill(kNoCell);
    m_Outlets.fill(kNoCell);
    // Elements travel from a transport's "to" cell into its "from" cell; a cell's first transport holds.
    for (const CellList* transports : {&m_Stage.Flys, &m_Stage.InFlys}) {
        // Each entry holds two cell indexes here, not a row and a column. Flys are read first and
        // therefore win over InFlys.
        for (const auto [from, to] : *transports) {
            if (std::min(from, to) < 0 || std::max(from, to) >= m_Board.CellCount())
                continue;
            // The two tables are filled independently. After the pairs (5, 20) and (5, 30), cell 5
            // is fed by 20 alone, yet 20 and 30 both have 5 as their outlet.
            if (m_Feeders[from] == kNoCell)
                m_Feeders[from] = to;
            if (m_Outlets[to] == kNoCell)
                m_Outlets[to] = from;
        }
    }
}

BlankIndexDes DropOrder::Upstream(BlankIndexDes cell) const
{
    const int feeder = CheckAndFindFromIndex(cell.m_nRow, cell.m_nCol);
    return feeder == kNoCell ? cell + kStepUp : m_Board.CellOf(feeder);
}

DropMethod::Code DropOrder::Method() const
{
    if (m_Stage.DropMethod == DropMethod::Rows)
        return DropMethod::Rows;
    return m_Stage.DropMethod == DropMethod::Regions ? DropMethod::Regions : DropMethod::Columns;
}

void DropOrder::Build(CellList& order) const
{
    order.clear();
    switch (Method()) {
    case DropMethod::Rows: return ScanRows(order);
    case DropMethod::Regions: return CaculateDropSeq(order);
    case DropMethod::Columns: return RootFirstVisitAllIndexes(order);
    }
}

void DropOrder::ScanRows(CellList& order) const
{
    // Bottom row first, holes included, so whoever fills must skip the cells that cannot hold an
    // element. Two rows of two give (1,0), (1,1), (0,0), (0,1).
    for (int row = m_Board.GetXlineNum() - 1; row >= 0; --row) {
        for (int col = 0; col < m_Board.GetYLineNum(); ++col)
            order.push_back({row, col});
    }
}

/// The region of each out point, then the regions that feed those through transports.
void DropOrder::CaculateDropSeq(CellList& order) const
{
    CellList seeds = m_Stage.OutPoints;
    // The list grows inside the loop, so it is walked by index; push_back may invalidate
    // iterators. Seeds whose region is already listed are skipped, which also ends rings of
    // transports.
    for (std::size_t next = 0; next < seeds.size(); ++next) {
        const BlankIndexDes seed = seeds[next];
        if (!m_Board.OnBoard(seed) || CheckElementInArray(seed.m_nRow, seed.m_nCol, order))
            continue;
        CellList region;
        FindContactIndexes(seed.m_nRow, seed.m_nCol, region);
        // Within a region the top row comes first, unlike in ScanRows.
        SortSeq(region);
        for (const BlankIndexDes cell : region) {
            order.push_back(cell);
            if (const int feeder = CheckAndFindFromIndex(cell.m_nRow, cell.m_nCol); feeder != kNoCell)
                seeds.push_back(m_Board.CellOf(feeder));
        }
    }
}

/// Appends the cells connected to this one through the eight neighbours, breadth first, except those already listed.
void DropOrder::FindContactIndexes(int row, int col, CellList& out) const
{
    CellSet listed;
    for (const BlankIndexDes cell : out)
        listed.set(m_Board.IndexOf(cell));
    const auto list = [&](BlankIndexDes cell) {
        if (!listed[m_Board.IndexOf(cell)])
            out.push_back(cell);
        listed.set(m_Board.IndexOf(cell));
    };

    // Starts at the end of the list, so that only cells appended by this call are expanded.
    std::size_t next = out.size();
    list({row, col});
    for (; next < out.size(); ++next) {
        for (const BlankIndexDes step : kEightSteps) {
            if (Cell(out[next] + step).Exists())
                list(out[next] + step);
        }
    }
}

/// Walks upstream from all out points at once. A cell that two walks reach is listed twice.
void DropOrder::RootFirstVisitAllIndexes(CellList& order) const
{
    struct Walk {
        BlankIndexDes at;
        CellSet listed; ///< Transports may form a ring.
    };
    std::vector<Walk> walks;
    for (const BlankIndexDes root : m_Stage.OutPoints) {
        if (m_Board.OnBoard(root))
            walks.push_back({root, {}});
    }
    // The board test must come first, since the walk may have left the board and its index would
    // be out of range.
    const auto hasEnded = [this](const Walk& walk) {
        return !m_Board.OnBoard(walk.at) || walk.listed[m_Board.IndexOf(walk.at)];
    };
    while (!walks.empty()) {
        // The walks take turns, one cell each. Out points (8,0) and (8,1) in plain columns give
        // (8,0), (8,1), (7,0), (7,1).
        for (Walk& walk : walks) {
            order.push_back(walk.at);
            walk.listed.set(m_Board.IndexOf(walk.at));
            const bool fed = CheckAndFindFromIndex(walk.at.m_nRow, walk.at.m_nCol) != kNoCell;
            // A walk with nothing upstream stays where it is; its cell is now listed, so hasEnded
            // removes it below.
            if (fed || Cell(walk.at + kStepUp).Exists())
                walk.at = Upstream(walk.at);
        }
        std::erase_if(walks, hasEnded);
    }
}
