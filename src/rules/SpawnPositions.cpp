/*
 * Picks cells for things that the level wants to place. Each public method filters the whole board
 * into a candidate list and then lets a random picker append up to the wanted number to the
 * caller's list. The strictest filter also asks the swap rules whether a neighbour could be
 * swapped with the cell, and the last method writes a special kind into the cells that it picks.
 */
#include "rules/SpawnPositions.h"

#include "rules/RandomPicks.h"

namespace {

/// A coloured block, such as a time bomb, is no plain element.
bool IsPlainAtRest(const BlankDes& cell)
{
    return cell.m_nExist == CellExist::Open && cell.IsAtRest() && !cell.IsSpecial() && IsMatchColor(cell.m_nColor) &&
           cell.m_nSlotBlockType == BlockType::None;
}

bool IsWithinReach(const BlankDes& cell)
{
    // A lock on the fixed layer rules out a cell only while it holds a sprite. Without a sprite,
    // the layer stack decides below.
    if (cell.HasSprite() && CheckIfLockType(cell.m_nFixedBlockType))
        return false;
    const bool bare = !cell.HasSprite() && cell.m_nFixedBlockType == BlockType::None;
    return bare || RulesPart::CheckSomeBlankElementCanSee(cell);
}

} // namespace

void SpawnPositions::GetOneAlonePos(int count, CellList& out)
{
    std::vector<int> guideCells;
    m_Host.GetGuidePos(guideCells);
    CellList candidates = CellsWhere([&](const BlankDes& cell, int index) {
        const auto [row, col] = m_Board.CellOf(index);
        // The swap trial comes last: it is the costliest test, and it goes through
        // CheckTwoElementsCanChange, which uses up a pending free swap.
        return IsPlainAtRest(cell) && IsWithinReach(cell) && !HasSlime(index) && !CheckIntInArray(index, guideCells) &&
               CheckPosAlone(row, col);
    });
    AppendAtRandom(std::move(candidates), count, out);
}

/// Whether no neighbour makes a valid swap with the cell.
bool SpawnPositions::CheckPosAlone(int row, int col)
{
    const BlankIndexDes at{row, col};
    return std::ranges::none_of(kFourSteps, [&](BlankIndexDes step) {
        const BlankDes& neighbour = Cell(at + step);
        const int index = m_Board.IndexOf(at + step);
        // Neighbours that are moving, empty, locked or slimed cannot be swapped, so they are
        // dropped before the swap rules are asked.
        return neighbour.Exists() && neighbour.IsAtRest() && neighbour.HasSprite() &&
               !HasTrait(neighbour.m_nFixedBlockType, BlockTrait::Solid | BlockTrait::Locks) && !HasSlime(index) &&
               m_Swaps.CheckTwoElementsCanChange(m_Board.IndexOf(at), index);
    });
}

void SpawnPositions::GetGeneratePos(int count, CellList& out) const
{
    // The colour that a leaf tree releases: replacing it would change nothing.
    constexpr int kLeafColor = 2;
    // Compared with GetOneAlonePos, this filter needs a sprite and an uncovered cell but ignores
    // the guide and possible swaps.
    CellList candidates = CellsWhere([this](const BlankDes& cell, int index) {
        return IsPlainAtRest(cell) && cell.m_nColor != kLeafColor && cell.IsUncovered() && cell.HasSprite() &&
               !HasSlime(index);
    });
    AppendSomeOrAll(std::move(candidates), count, out);
}

int SpawnPositions::DoStepErase(int count, CellList& out)
{
    constexpr int kBombOdds = 6;
    constexpr int kRowOdds = 3;
    CellList candidates =
        CellsWhere([](const BlankDes& cell, int) { return IsPlainAtRest(cell) && cell.IsUncovered(); });
    return PickAtRandom(std::move(candidates), count, [&](BlankIndexDes at) {
        out.push_back(at);
        // One outcome of six, 0, gives a square bomb and the other five a line. A direction is
        // drawn in either case: 2 out of 0 to 2 gives a row, 0 and 1 a column.
        Cell(at).m_nSpecialKind = RandomIndex(kBombOdds) == 0 ? SpecialKind::SquareBomb : SpecialKind::Line;
        Cell(at).m_nDirection = RandomIndex(kRowOdds) == kRowOdds - 1 ? LineDirection::Row : LineDirection::Column;
    });
}
