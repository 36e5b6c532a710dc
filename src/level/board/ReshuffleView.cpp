/*
 * Plays a reshuffle on cells that already hold their new content: each sprite shrinks, is
 * redressed by `callback2` at its smallest and grows back. A cell without a sprite gets one first
 * if its colour can match, and is left out otherwise.
 */
#include "level/board/ReshuffleView.h"

#include "level/LevelNodes.h"
#include "level/LevelTags.h"
#include "level/board/ElementLook.h"
#include "level/board/ElementSprites.h"

using namespace engine;

void ReshuffleView::ReshowElements(const std::vector<int>& cells)
{
    if (State().m_nUseItemType == kNoBooster)
        ShowNoMoveSteps();
    PlaySound("sound/DoRefresh.mp3");

    for (const int index : cells) {
        BlankDes& cell = Cell(index);
        // A cell that no fall could reach has been given a new element, which grows in with the others.
        if (!cell.HasSprite() && IsMatchColor(cell.m_nColor))
            AddNewElement(cell);
        if (!cell.HasSprite())
            continue;
        cell.m_nStatus = CellState::Moving;
        // The wait outlasts the plate of `ShowNoMoveSteps`, which is gone after 0.2 + 1.0 + 0.2 =
        // 1.4 seconds. The picture changes at 2.0 seconds, and full size is back at 2.5.
        cell.m_pElementSprite->Run(Sequence(Delay(1.5f), ScaleTo(0.5f, 0.01f),
                                            Call([this](Node& sprite) { callback2(sprite.Tag()); }),
                                            ScaleTo(0.5f, GetResScale())));
    }
}

void ReshuffleView::AddNewElement(BlankDes& cell)
{
    // Starts at the size where the shrinking ends, so a new sprite stays tiny until the others
    // grow back.
    Sprite& sprite =
        Layer().Add<Sprite>().At(RestPosition(cell)).Scaled(0.01f).Z(GetMoveElementZOrder()).Tagged(cell.m_nIndex);
    DressCell(sprite, cell);
    cell.m_pElementSprite = sprite;
    Get<ElementSprites>().Track(sprite);
}

void ReshuffleView::ShowNoMoveSteps()
{
    Sprite& plate = Layer().Add<Sprite>("game_words_zidi.png").At(PositionOf(MiddleCell(Board()))).Z(100);
    AddCentred(plate, "GameLayer/game_words_no_more_matchs.png", 1);
    plate.Scaled(0.1f).Run(Sequence(ScaleTo(0.2f, 1.0f), Delay(1.0f), ScaleTo(0.2f, 0.1f), RemoveSelf()));
}

void ReshuffleView::callback2(int index)
{
    BlankDes& cell = Cell(index);
    // The cell is at rest from here on, although its sprite still grows for half a second.
    cell.m_nStatus = CellState::AtRest;
    if (!cell.HasSprite())
        return;

    Sprite& sprite = *cell.m_pElementSprite;
    // What the old content hung on the sprite goes before the sprite is dressed for the new one.
    for (const int tag : {kTagIdleEffect, kTagCounterLabel, kTagBombFuse})
        sprite.RemoveChildByTag(tag);
    DressCell(sprite.Faded(255).At(RestPosition(cell)), cell);
}
