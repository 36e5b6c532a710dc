#pragma once

#include "base/CGameRunningDataMgr.h"
#include "data/records/Rules.h"

#include <algorithm>
#include <cstdint>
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
    /// Each offset that some placement of some shape reaches from its anchor, once. Empty when there are more than
    /// the bits of a placement mask.
    const CellList& Reach() const { return m_vecReach; }
    /// Every placement of every shape, as the bits of the offsets in Reach that it needs.
    const std::vector<std::uint64_t>& PlacementMasks() const { return m_vecPlacementMasks; }

private:
    void InitEraseRules(const EraseRuleTable& configured);
    void InitReach();

    EraseRuleTable m_mapEraseRules;
    std::vector<MatchShape> m_vecShapes;
    CellList m_vecReach;
    std::vector<std::uint64_t> m_vecPlacementMasks;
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

/// Whether some placement of some shape fits at `anchor`. The same answer as trying each shape's placements in turn,
/// but each cell in reach is asked once, which matters where every cell of the board is tried as the anchor.
template <class Accept>
bool AnyShapeFits(CGameRunningDataMgr& board, BlankIndexDes anchor, const EraseRules& rules, const Accept& accept)
{
    const CellList& reach = rules.Reach();
    if (reach.empty()) {
        return std::ranges::any_of(rules.Shapes(), [&](const MatchShape& shape) {
            return FindPlacement(board, anchor, shape, accept) != nullptr;
        });
    }
    std::uint64_t fitting = 0;
    for (std::size_t bit = 0; bit < reach.size(); ++bit) {
        const BlankIndexDes target = anchor + reach[bit];
        if (!board.OnBoard(target))
            continue;
        const int index = board.IndexOf(target);
        if (accept(board.getSomeBlankInfo(index), index))
            fitting |= std::uint64_t{1} << bit;
    }
    return std::ranges::any_of(rules.PlacementMasks(), [&](std::uint64_t needed) { return (needed & ~fitting) == 0; });
}

/// The cells of a placement, the anchor first.
CellList PlacedCells(BlankIndexDes anchor, const CellList& placement);
