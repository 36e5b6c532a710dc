#include "rules/Reshuffle.h"

#include "rules/RandomPicks.h"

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
    if (!force && (CheckHaveElementsChange() || m_Host.IsGameOver()))
        return;
    std::vector<int> moved;
    ResortElements(moved);
    m_Host.ReshowElements(moved);
}

bool Reshuffle::CheckHaveElementsChange()
{
    const auto isMovable = [this](BlankIndexDes at) {
        return m_Board.OnBoard(at) && (Cell(at).IsAtRest() || Cell(at).m_nStatus == CellState::Moving) &&
               m_Swaps.CheckBlankElementCanClickInGameInit(m_Board.IndexOf(at));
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

void Reshuffle::ResortElements(std::vector<int>& moved)
{
    Random().Reseed(static_cast<std::uint32_t>(m_Context.clock()));
    for (int index = 0; index < m_Board.CellCount(); ++index) {
        if (TakesPartInShuffle(Cell(index)))
            moved.push_back(index);
    }
    for (int shuffles = 0; shuffles < kMaxShuffles; ++shuffles) {
        ShuffleBy(moved.size(), [&](std::size_t i, std::size_t j) { Cell(moved[i]).SwapElementData(Cell(moved[j])); });
        if (IsPlayable())
            return;
    }
    // Too few of each colour for any order to offer a swap, as on a small board: a board left so would take no move
    // and never end, so the plain elements take new colours of the level.
    for (int recolourings = 0; recolourings < kMaxShuffles; ++recolourings) {
        for (const int index : moved) {
            BlankDes& cell = Cell(index);
            if (!cell.IsSpecial() && cell.m_nSlotBlockType == BlockType::None && IsMatchColor(cell.m_nColor))
                cell.m_nColor = RandomLevelColor();
        }
        if (IsPlayable())
            return;
    }
}

bool Reshuffle::IsPlayable()
{
    return !m_Matcher.CheckHaveSomeElementCanErase() && CheckHaveElementsChange();
}
