/*
 * Picks cells on the player's behalf in two independent ways. `CaculateNoticeEraseElement` looks
 * for one valid swap, going through the board in randomly ordered quarters.
 * `GetMostEffctivedBlanks` sorts the settled cells into those worth hitting and plain ones, and
 * draws on the plain ones only when the first group is too small.
 */
#include "rules/Hints.h"

#include "rules/RandomPicks.h"

namespace {

// Pairs a layer with a target that removing it can serve. A layer with two rows, such as the
// statue cover, is worth hitting while either target is unmet.
struct LayerTarget {
    int layer;
    int target;
};

constexpr LayerTarget kLayerTargets[] = {
    {BlockType::Ice, TargetKey::Ice},
    {BlockType::DoubleIce, TargetKey::Ice},
    {BlockType::StatueCover, TargetKey::Statue1},
    {BlockType::StatueCover, TargetKey::Statue2},
    {BlockType::DoubleStatueCover, TargetKey::Statue1},
    {BlockType::DoubleStatueCover, TargetKey::Statue2},
    {BlockType::Diamond, TargetKey::Diamond},
    {BlockType::Diamond2, TargetKey::Diamond},
    {BlockType::Diamond3, TargetKey::Diamond},
    {BlockType::Fruit, TargetKey::Fruit},
};

} // namespace

void Hints::CaculateNoticeEraseElement(CellList& out)
{
    // Searching four random quarters in random order keeps the hint from always showing the top-left move.
    const int lastRow = m_Board.GetXlineNum() - 1;
    const int lastCol = m_Board.GetYLineNum() - 1;
    const int row = static_cast<int>(RandomIndex(lastRow + 1));
    const int col = static_cast<int>(RandomIndex(lastCol + 1));
    // On a 9 by 9 board, row 3 and column 5 give rows 0-3 and 4-8, each split into columns 0-5 and
    // 6-8. With row 8 the lower two quarters start at row 9 and end at row 8, so their loops do
    // not run.
    std::array<std::pair<BlankIndexDes, BlankIndexDes>, 4> quarters{{
        {{0, 0}, {row, col}},
        {{0, col + 1}, {row, lastCol}},
        {{row + 1, 0}, {lastRow, col}},
        {{row + 1, col + 1}, {lastRow, lastCol}},
    }};
    ShuffleList(quarters);
    for (const auto& [first, last] : quarters) {
        if (FindSwapIn(first, last, out))
            return;
    }
}

bool Hints::FindSwapIn(BlankIndexDes first, BlankIndexDes last, CellList& out)
{
    for (int row = first.m_nRow; row <= last.m_nRow; ++row) {
        for (int col = first.m_nCol; col <= last.m_nCol; ++col) {
            const int index = m_Board.IndexOf({row, col});
            if (!m_Swaps.IsDraggable(index))
                continue;
            // Looking only down and right meets each neighbouring pair once, from its upper or
            // left cell. The neighbour may lie outside the quarter, so swaps across a border are
            // found too.
            for (const BlankIndexDes next : {BlankIndexDes{row + 1, col}, BlankIndexDes{row, col + 1}}) {
                const int other = m_Board.IndexOf(next);
                // `other` means nothing until `OnBoard` has accepted the neighbour, so that test
                // must stay first.
                if (m_Board.OnBoard(next) && m_Swaps.IsDraggable(other) &&
                    m_Swaps.CheckTwoElementsCanChange(index, other)) {
                    out.push_back({index, other});
                    return true;
                }
            }
        }
    }
    return false;
}

void Hints::GetMostEffctivedBlanks(int count, std::vector<int>& out) const
{
    std::vector<int> best;
    std::vector<int> plain;
    for (int index = 0; index < m_Board.CellCount(); ++index) {
        const BlankDes& cell = Cell(index);
        if (!cell.Exists() || !IsSettled(cell))
            continue;
        // A cell with a fixed block or a block in its slot can enter the first list but never the
        // plain one.
        if (IsMostEffective(index))
            best.push_back(index);
        else if (cell.IsAtRest() && cell.m_nFixedBlockType == BlockType::None &&
                 cell.m_nSlotBlockType == BlockType::None)
            plain.push_back(index);
    }

    // With a count of 5 and 2 best cells, both are taken and 3 plain ones are drawn at random.
    // With 7 best cells, 5 of them are drawn and no plain one is used.
    const int missing = count - static_cast<int>(best.size());
    if (best.empty()) {
        AppendSomeOrAll(std::move(plain), count, out);
    } else if (missing > 0) {
        out.insert(out.end(), best.begin(), best.end());
        AppendAtRandom(std::move(plain), missing, out);
    } else {
        AppendAtRandom(std::move(best), count, out);
    }
}

/// A flying special's hit would cancel a break or a fall, and a cell that another one is heading for is taken. Nothing
/// ever enters a cell of chocolate and its kin, which have no element.
bool Hints::IsSettled(const BlankDes& cell) const
{
    return cell.IsAtRest() || (cell.m_nStatus == CellState::Empty && CheckIsBlockDropType(cell.m_nFixedBlockType));
}

bool Hints::IsMostEffective(int index) const
{
    const BlankDes& cell = Cell(index);
    // Once the game is over targets no longer matter: only specials count, and colour balls are
    // left out.
    if (m_Host.IsGameOver())
        return cell.IsSpecial() && cell.m_nSpecialKind != SpecialKind::ColorBall;
    if (cell.m_nFixedBlockType == BlockType::None)
        return AdvancesTarget(index);
    const BlankIndexDes at = m_Board.CellOf(index);
    // A fixed block makes a cell worth hitting without a look at the targets, except a plant lamp
    // that is already lit.
    return cell.m_nFixedBlockType != BlockType::PlantLamp || !m_Host.CheckLightOn(at.m_nRow, at.m_nCol);
}

bool Hints::AdvancesTarget(int index) const
{
    const BlankDes& cell = Cell(index);
    // `m_nColor` can also hold the kind of a key, as `Gravity::AddKey` writes it, so
    // `IsMatchColor` is asked before it serves as a target.
    if (cell.HasSprite() && IsMatchColor(cell.m_nColor) && m_Host.IsTargetUnmet(cell.m_nColor))
        return true;
    const BlankDes& above = Cell(m_Board.CellOf(index) + kStepUp);
    if (above.HoldsKey() && above.IsAtRest()) {
        // A key resting directly above could come down if this cell were cleared. An unmet target
        // for any kind of key is enough; the kind of this key is not compared.
        for (int key = TargetKey::FirstKey; key <= TargetKey::LastKey; ++key) {
            if (m_Host.IsTargetUnmet(key))
                return true;
        }
    }
    return std::ranges::any_of(kLayerTargets, [&](const LayerTarget& row) {
        return cell.HasBlock(row.layer) && m_Host.IsTargetUnmet(row.target);
    });
}
