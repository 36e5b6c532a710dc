/*
 * Turns the configured erase rules into two forms that matchers can test quickly. `InitEraseRules`
 * completes the table, `Prepare` rewrites its shapes as offsets from an anchor cell, and
 * `InitReach` packs those offsets into bit masks. The order matters, since each step reads what
 * the one before it produced.
 */
#include "rules/EraseRules.h"

namespace {

EraseDes PlainThree(const CellList& cells)
{
    return {.Condition = cells, .Action = {}, .Erase = cells};
}

/// A square with a fifth cell that makes a three of one of its sides.
void AddTailedSquares(std::vector<EraseDes>& squares)
{
    if (squares.empty())
        return;
    for (const CellList& condition :
         {CellList{{0, 0}, {1, 0}, {2, 0}, {1, -1}, {2, -1}}, CellList{{0, 0}, {1, 0}, {2, 0}, {1, 1}, {2, 1}},
          CellList{{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 2}}}) {
        // The copy keeps the square's `Action` and `Erase`; only the condition differs.
        EraseDes square = squares.front();
        square.Condition = condition;
        squares.push_back(std::move(square));
    }
}

MatchShape Prepare(int type, const CellList& condition)
{
    // A condition of one cell has no direction of its own and counts as a row.
    const bool upright = condition.size() > 1 && condition[0].m_nRow != condition[1].m_nRow;
    MatchShape shape{type, upright ? LineDirection::Column : LineDirection::Row, {}};
    // A row of three, (0,0) (0,1) (0,2), gives three placements: {(0,1), (0,2)}, {(0,-1), (0,1)}
    // and {(0,-2), (0,-1)}. So a match is found whichever of its cells is the anchor.
    for (const BlankIndexDes& anchor : condition) {
        CellList& others = shape.placements.emplace_back();
        for (const BlankIndexDes& cell : condition) {
            if (&cell != &anchor)
                others.push_back(cell - anchor);
        }
    }
    return shape;
}

} // namespace

void EraseRules::InitEraseRules(const EraseRuleTable& configured)
{
    m_mapEraseRules = configured;
    // Without a configured butterfly, `operator[]` leaves an empty list here, which is why
    // `BlastArea` also tests for a kind with no shapes.
    AddTailedSquares(m_mapEraseRules[SpecialKind::Butterfly]);
    // `try_emplace` adds the two lines of three only if the table has no entry for plain matches.
    m_mapEraseRules.try_emplace(
        SpecialKind::Plain, std::vector{PlainThree({{0, 0}, {0, 1}, {0, 2}}), PlainThree({{0, 0}, {1, 0}, {2, 0}})});
    for (const auto& [type, shapes] : m_mapEraseRules) {
        for (const EraseDes& shape : shapes)
            m_vecShapes.push_back(Prepare(type, shape.Condition));
    }
    InitReach();
}

void EraseRules::InitReach()
{
    constexpr std::size_t kMaskBits = 64;
    for (const MatchShape& shape : m_vecShapes) {
        for (const CellList& placement : shape.placements) {
            std::uint64_t needed = 0;
            for (const BlankIndexDes offset : placement) {
                auto bit = std::ranges::find(m_vecReach, offset);
                if (bit == m_vecReach.end()) {
                    if (m_vecReach.size() == kMaskBits) {
                        // A 65th distinct offset has no bit left. Both lists are emptied, because
                        // `AnyShapeFits` takes an empty reach as the sign to try the placements
                        // one by one.
                        m_vecReach.clear();
                        m_vecPlacementMasks.clear();
                        return;
                    }
                    bit = m_vecReach.insert(m_vecReach.end(), offset);
                }
                needed |= std::uint64_t{1} << (bit - m_vecReach.begin());
            }
            m_vecPlacementMasks.push_back(needed);
        }
    }
}

const CellGroups& EraseRules::BlastArea(int kind) const
{
    static const CellGroups kNoArea;
    const auto rule = m_mapEraseRules.find(kind);
    return rule == m_mapEraseRules.end() || rule->second.empty() ? kNoArea : rule->second.front().Action;
}

CellList PlacedCells(BlankIndexDes anchor, const CellList& placement)
{
    CellList cells{anchor};
    for (const BlankIndexDes offset : placement)
        cells.push_back(anchor + offset);
    return cells;
}
