/*
 * Recolours a batch of stones with one sound for all of them; nothing happens after the game is
 * over or for an empty list.
 */
#include "level/board/obstacles/ColorStones.h"

#include "level/LevelNodes.h"
#include "level/board/ElementLook.h"

void ColorStones::ChangeColor(const std::vector<ChangeColorInfo>& stones)
{
    if (State().m_bGameOver || stones.empty())
        return;

    PlaySound("sound/New/ElementStone_Change.mp3");
    for (const auto& [index, color] : stones) {
        BlankDes& cell = Cell(index);
        // Stored before the sprite test, so a cell without a sprite changes colour too, and before
        // DressCell is given the cell.
        cell.m_nColor = color;
        if (!cell.HasSprite())
            continue;
        engine::Sprite& stone = cell.m_pElementSprite->Z(GetMoveElementZOrder());
        DressCell(stone, cell);
        PlayEffectOnce(stone, "GameLayer/actions/NewAnimation.ExportJson", 0).At(stone.Center());
    }
}
