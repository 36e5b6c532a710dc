/*
 * Flies new elements from a tree to cells chosen by the rules and gives their colour to whatever
 * plain elements they reach. The target's index travels as the flying sprite's tag, and
 * FollowElement turns it back into a cell on arrival. Each flight holds the ActionLock from launch
 * to landing, and the last cell's flight also starts the check for matches.
 */
#include "level/board/obstacles/LeafTrees.h"

#include "level/ActionLock.h"
#include "level/LevelNodes.h"
#include "level/LevelTags.h"
#include "level/board/DropView.h"
#include "level/board/ElementLook.h"
#include "rules/GameRulesInferface.h"

#include <algorithm>

using namespace engine;

namespace {

// In units per second: a cell 200 away is reached in 0.5 s.
constexpr float kFlightSpeed = 400;

} // namespace

void LeafTrees::CheckAndGenerateElement(Vec2 from, int mode, int color, int count)
{
    PlaySound("sound/New/LeafElementTree_Stage3.mp3");
    if (mode != 0)
        return;

    CellList cells;
    Rules().GetGeneratePos(count, cells);
    for (const BlankIndexDes at : cells) {
        const Vec2 to = PositionOf(Cell(at));
        const auto arrival =
            at == cells.back() ? &LeafTrees::LastElementFlyOverCallBack : &LeafTrees::ElementFlyOverCallBack;
        Sprite& element = Layer().Add<Sprite>(ElementPicture(SpecialKind::Plain, color));
        Get<ActionLock>().Take(element);
        element.At(from)
            .Scaled(GetResScale())
            .Z(10000000)
            .Tagged(Board().IndexOf(at))
            .Run(Sequence(MoveTo(from.DistanceTo(to) / kFlightSpeed, to),
                          Call([this, arrival, color](Node& element) { (this->*arrival)(element, color); })));
    }
}

void LeafTrees::ElementFlyOverCallBack(Node& element, int color)
{
    element.RemoveFromParent();
    BlankDes* cell = FollowElement(element.Tag());
    // What has become a special or a block meanwhile keeps its own picture.
    if (cell && HoldsPlainElement(*cell)) {
        Sprite& sprite = *cell->m_pElementSprite;
        cell->m_nColor = color;
        // The idle effect was made for the old look, so it goes before the sprite is dressed in
        // the new colour.
        sprite.RemoveChildByTag(kTagIdleEffect);
        DressElement(sprite, *cell);
        sprite.Faded(255).Run(Sequence(ScaleTo(0.25f, GetResScale() * 1.25f), ScaleTo(0.25f, GetResScale())));
    }
    // Reached on each path, so the lock is returned even if nothing was recoloured.
    Get<ActionLock>().Release(element);
}

void LeafTrees::LastElementFlyOverCallBack(Node& element, int color)
{
    // Recolours first, so that the check sees the new colour.
    ElementFlyOverCallBack(element, color);
    Rules().CheckAndHandleDropErase();
}

BlankDes* LeafTrees::FollowElement(int index) const
{
    // If the element of cell 12 is queued to fall to 21, 12 has no sprite and the move from 12
    // leads to cell 21. Only one move is followed.
    if (Cell(index).HasSprite())
        return &Cell(index);
    const std::deque<ElementMoveData>& moves = Get<DropView>().QueuedMoves();
    const auto move = std::ranges::find(moves, index, &ElementMoveData::m_nSourceCell);
    return move != moves.end() && Cell(move->m_nTargetCell).HasSprite() ? &Cell(move->m_nTargetCell) : nullptr;
}
