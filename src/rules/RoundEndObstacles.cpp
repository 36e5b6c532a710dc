/*
 * Picks new colours for the colour stones at rest and finds a cell for the bee cover to grow into.
 * The stones are recoloured here and then reported to the host in one call, while the spread only
 * returns a cell index and changes nothing.
 */
#include "rules/RoundEndObstacles.h"

#include "rules/RandomPicks.h"

void RoundEndObstacles::CheckChangeColor()
{
    const CellList stones = CellsWhere([](const BlankDes& cell, int) {
        return cell.m_nExist == CellExist::Open && cell.IsAtRest() && cell.m_nSlotBlockType == BlockType::ColorStone;
    });
    std::vector<ChangeColorInfo> changes;
    for (const BlankIndexDes stone : stones) {
        // Written at once, before the next stone is examined.
        Cell(stone).m_nColor = CaculateChangeColorType(stone.m_nRow, stone.m_nCol);
        changes.push_back({m_Board.IndexOf(stone), Cell(stone).m_nColor});
    }
    m_Host.ChangeColor(changes);
}

/// Another colour: half the time one that makes a pair, otherwise one that makes the shortest line.
int RoundEndObstacles::CaculateChangeColorType(int row, int col) const
{
    constexpr int kPair = 2;
    const int ownColor = Cell({row, col}).m_nColor;
    const ColorControl::ColorsByLink groups = m_Colors.GroupColors({row, col}, ownColor);
    if (groups.empty())
        return ownColor;
    // The level's list takes its draw, but no level is tuned to the length that it names.
    FindChoosedElementByPro(m_Stage.ChangeColor);
    // Without a group under 2, a draw of 1 also falls back to the first group.
    const bool wantsPair = RandomIndex(2) == 1 && groups.contains(kPair);
    return RandomEntry(wantsPair ? groups.at(kPair) : groups.begin()->second);
}

int RoundEndObstacles::CheckAndFindBeeMovePoint() const
{
    CellList covers = CellsWhere([](const BlankDes& cell, int) {
        return cell.m_nExist == CellExist::Open && IsBeeCover(cell.m_nFixedBlockType);
    });
    auto steps = kFourSteps;
    // Tries covers in random order and, for each, its four steps in random order. A cover with no
    // way out is replaced by the last one and dropped, so `kNoCell` means that no cover can
    // spread.
    while (!covers.empty()) {
        BlankIndexDes& cover = covers[RandomIndex(covers.size())];
        for (std::size_t left = steps.size(); left > 0; --left) {
            std::swap(steps[left - 1], steps[RandomIndex(left)]);
            if (CanSpread(cover, cover + steps[left - 1]))
                return m_Board.IndexOf(cover + steps[left - 1]);
        }
        cover = covers.back();
        covers.pop_back();
    }
    return kNoCell;
}

bool RoundEndObstacles::CanSpread(BlankIndexDes cover, BlankIndexDes to) const
{
    const BlankDes& cell = Cell(to);
    const int index = m_Board.IndexOf(to);
    // Fruit or any other slot block, a drop point, slime or a paddle between the two cells stops
    // the spread.
    return cell.Exists() && cell.IsUncovered() && cell.m_nSlotBlockType == BlockType::None &&
           !m_Board.CheckIfDropPoint(index) && !HasSlime(index) &&
           !m_Walls.CheckHavePaddleBetweenTwoBlanks(m_Board.IndexOf(cover), index);
}
