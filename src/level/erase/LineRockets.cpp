/*
 * Plays the rocket effects along rows and columns, alone, with a shock wave or three abreast, and
 * clears lightning by tag.
 */
#include "level/erase/LineRockets.h"

#include "level/LevelNodes.h"
#include "level/erase/ShockWave.h"
#include "level/erase/SpecialLook.h"

namespace {

constexpr int kMovementVertical = 2;
constexpr int kMovementHorizontal = 5;
// Both plus the index of the cell that the lightning struck.
constexpr int kTagLightningBase = 100011;
constexpr int kTagLightningGlowBase = 10001101;

} // namespace

void LineRockets::DoLineErase(int row, int col, int direction)
{
    const int movement = direction == LineDirection::Row ? kMovementHorizontal : kMovementVertical;
    PlayEffectOnce(Layer(), "GameLayer/actions/SpecialEle_Rocket.ExportJson", movement)
        .At(PositionOf(Cell({row, col})))
        .Z(kZBlast);
}

void LineRockets::Launch(BlankIndexDes at, int direction)
{
    Get<ShockWave>().DoBombEffectShow(at.m_nRow, at.m_nCol, 3, 8, 2, false);
    DoLineErase(at.m_nRow, at.m_nCol, direction);
}

void LineRockets::LaunchBand(BlankIndexDes at, int direction)
{
    Launch(at, direction);
    // At the side of the board, a column's missing neighbour starts in the column itself.
    for (const auto& [beside, otherwise] : {std::pair(kStepLeft, kStepDown), std::pair(kStepRight, kStepUp)}) {
        // A rocket in the leftmost column gets its companions in the cell below and in the column
        // to its right. For a row the neighbours are the cells below and above, and one off the
        // board is left out.
        if (direction == LineDirection::Column && Board().OnBoard(at + beside))
            Launch(at + beside, direction);
        else if (Board().OnBoard(at + otherwise))
            Launch(at + otherwise, direction);
    }
}

void LineRockets::LightlingOverCallBack(const engine::Node& spark)
{
    // The spark's tag is the cell index, so for cell 12 the children tagged 100023 and 10001113
    // go.
    for (const int base : {kTagLightningBase, kTagLightningGlowBase})
        Layer().RemoveChildByTag(base + spark.Tag());
}
