#include "rules/Reshuffle.h"

#include "rules/RandomPicks.h"

#include <algorithm>

namespace {

/// Some boards have no playable arrangement at all.
constexpr int kMaxShuffles = 1000;

bool TakesPartInShuffle(const BlankDes& cell)
{
    return cell.Exists() && cell.IsAtRest() && RulesPart::CheckSomeBlankElementCanSee(cell) &&
           !HasTrait(cell.m_nFixedBlockType, BlockTrait::NoShuffle) &&
           !HasTrait(cell.m_nSlotBlockType, BlockTrait::NoShuffle);
}

} // namespace

void Reshuffle::CheckAndHandleReSort(bool force)
{
    // A forced reshuffle that has waited is still owed.
    force = force || (m_bJudgementDue && m_bDueForced);
    if (!force && (CheckHaveElementsChange() || m_Host.IsGameOver())) {
        m_bJudgementDue = false;
        return;
    }
    // Elements that are still changing, as those of an earlier reshuffle, and whatever still holds the board's lock,
    // as a flying award that will land as a special, may yet open the board.
    const bool settling = std::ranges::any_of(m_Board.getBlankInfo(),
                                              [](const BlankDes& cell) { return cell.Exists() && cell.IsSettling(); });
    m_bJudgementDue = settling || m_Host.IsBoardHeld();
    m_bDueForced = m_bJudgementDue && force;
    if (m_bJudgementDue)
        return;
    std::vector<int> moved;
    if (ResortElements(moved))
        m_Host.ReshowElements(moved);
    else if (!HasSpecialToFire())
        m_Host.HandleSealedBoard();
}

void Reshuffle::JudgeIfDue()
{
    if (m_bJudgementDue)
        CheckAndHandleReSort(false);
}

bool Reshuffle::HasSpecialToFire() const
{
    for (int index = 0; index < m_Board.CellCount(); ++index) {
        if (m_Swaps.FiresAlone(index))
            return true;
    }
    return false;
}

bool Reshuffle::CheckHaveElementsChange()
{
    // Slime holds an element where it is, and a reshuffle does not take it away.
    const auto isMovable = [this](BlankIndexDes at) {
        return m_Board.OnBoard(at) && (Cell(at).IsAtRest() || Cell(at).m_nStatus == CellState::Moving) &&
               m_Swaps.CheckBlankElementCanClickInGameInit(m_Board.IndexOf(at)) && !HasSlime(m_Board.IndexOf(at));
    };
    for (int index = 0; index < m_Board.CellCount(); ++index) {
        const BlankIndexDes at = m_Board.CellOf(index);
        if (!isMovable(at))
            continue;
        for (const BlankIndexDes step : {kStepDown, kStepRight}) {
            if (isMovable(at + step) && m_Swaps.CheckTwoElementsCanChange(index, m_Board.IndexOf(at + step)))
                return true;
        }
    }
    return false;
}

bool Reshuffle::ResortElements(std::vector<int>& moved)
{
    Random().Reseed(static_cast<std::uint32_t>(m_Context.clock()));
    for (int index = 0; index < m_Board.CellCount(); ++index) {
        if (TakesPartInShuffle(Cell(index)))
            moved.push_back(index);
    }
    const std::vector<int> shuffled = moved;
    std::vector<BlankDes> before;
    for (const int index : shuffled)
        before.push_back(Cell(index));
    if (Rearrange(moved, /*withNewElements=*/false))
        return true;

    // Covers or chocolate can cut the lower part of a board off from every drop point, and what is matched there then
    // leaves cells that no fall will fill. New elements where they stand give such a board its moves back.
    const std::vector<int> filled = FillStrandedCells();
    if (!filled.empty()) {
        moved.insert(moved.end(), filled.begin(), filled.end());
        std::ranges::sort(moved);
        if (Rearrange(moved, /*withNewElements=*/true))
            return true;
    }

    // Nothing opens the board: it stays as it was, and the level is told.
    for (const int index : filled) {
        Cell(index).Vacate();
        Cell(index).m_nStatus = CellState::Empty;
    }
    for (std::size_t i = 0; i < shuffled.size(); ++i)
        Cell(shuffled[i]).SwapElementData(before[i]);
    moved.clear();
    return false;
}

bool Reshuffle::Rearrange(const std::vector<int>& moved, bool withNewElements)
{
    for (int shuffles = 0; shuffles < kMaxShuffles; ++shuffles) {
        ShuffleBy(moved.size(), [&](std::size_t i, std::size_t j) { Cell(moved[i]).SwapElementData(Cell(moved[j])); });
        if (IsPlayable(withNewElements))
            return true;
    }
    // Too few of each colour for any order to offer a swap, as on a small board: the plain elements take new colours
    // of the level.
    for (int recolourings = 0; recolourings < kMaxShuffles; ++recolourings) {
        for (const int index : moved) {
            BlankDes& cell = Cell(index);
            if (!cell.IsSpecial() && cell.m_nSlotBlockType == BlockType::None && IsMatchColor(cell.m_nColor))
                cell.m_nColor = RandomLevelColor();
        }
        if (IsPlayable(withNewElements))
            return true;
    }
    return false;
}

std::vector<int> Reshuffle::FillStrandedCells()
{
    std::vector<int> filled;
    for (int index = 0; index < m_Board.CellCount(); ++index) {
        BlankDes& cell = Cell(index);
        const bool takesElement =
            cell.m_nExist == CellExist::Open && cell.m_nStatus == CellState::Empty && !cell.HasSprite() &&
            cell.IsUncovered() && !CheckIsBlockDropType(cell.m_nFixedBlockType) &&
            cell.m_nSlotBlockType == BlockType::None &&
            std::ranges::all_of(cell.m_vecBlockStack, LeavesElementFree, &SpecialElementDataDes::m_nType);
        if (!takesElement)
            continue;
        cell.Vacate();
        cell.m_nColor = RandomLevelColor();
        cell.m_nDirection = LineDirection::Column;
        cell.m_nCounter = 0;
        cell.m_nStatus = CellState::AtRest;
        filled.push_back(index);
    }
    return filled;
}

bool Reshuffle::IsPlayable(bool withNewElements)
{
    // New elements have no sprites yet, which the match test at rest looks for.
    const bool matchReady =
        withNewElements ? m_Matcher.HasMatchBeforeSprites() : m_Matcher.CheckHaveSomeElementCanErase();
    return !matchReady && CheckHaveElementsChange();
}
