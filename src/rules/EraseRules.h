#pragma once

#include "base/CGameRunningDataMgr.h"
#include "data/records/Rules.h"

#include <vector>

/// A shape of an erase rule, prepared for matching.
struct MatchShape {
    int type = SpecialKind::Plain;
    int direction = LineDirection::Row; ///< Along which its first two cells lie.
    /// For each of the shape's cells as the anchor: the offsets of the others from it.
    std::vector<CellList> placements;
};

/// The shapes that count as a match: the configured ones and those that are built in.
class EraseRules {
public:
    explicit EraseRules(const EraseRuleTable& configured) { InitEraseRules(configured); }

    /// In the order in which every matcher tries them.
    const std::vector<MatchShape>& Shapes() const { return m_vecShapes; }
    /// The waves of offsets that a special of this kind clears; none for a kind without shapes.
    const CellGroups& BlastArea(int kind) const;

private:
    void InitEraseRules(const EraseRuleTable& configured);

    EraseRuleTable m_mapEraseRules;
    std::vector<MatchShape> m_vecShapes;
};

/// Whether every offset from `anchor` lands on a cell of the board that `accept(record, index)` takes.
template <class Accept>
bool PlacementFits(CGameRunningDataMgr& board, BlankIndexDes anchor, const CellList& placement, const Accept& accept)
{
    for (const BlankIndexDes offset : placement) {
        const BlankIndexDes target = anchor + offset;
        if (!board.OnBoard(target))
            return false;
        const int index = board.IndexOf(target);
        if (!accept(board.getSomeBlankInfo(index), index))
            return false;
    }
    return true;
}

/// The shape's first placement that fits at `anchor`, or null.
template <class Accept>
const CellList* FindPlacement(CGameRunningDataMgr& board, BlankIndexDes anchor, const MatchShape& shape,
                              const Accept& accept)
{
    for (const CellList& placement : shape.placements) {
        if (PlacementFits(board, anchor, placement, accept))
            return &placement;
    }
    return nullptr;
}

/// The cells of a placement, the anchor first.
CellList PlacedCells(BlankIndexDes anchor, const CellList& placement);
