/*
 * Turns a cell's record into what is seen in its place: a picture, a rest position and child nodes
 * such as the bomb counter, the key's flower or slime. The sprite follows the record, so a caller
 * changes the record first and dresses the sprite after. Counter and slime are found again by tag.
 * Tags also tell running actions apart: fidgets can be cut short, while KeepInPlace leaves a fall
 * or a carry to set the place on arrival.
 */
#include "level/board/ElementLook.h"

#include "base/Random.h"
#include "level/LevelNodes.h"
#include "level/LevelTags.h"

#include <fmt/format.h>

using namespace engine;

void StopFidgeting(Node& element)
{
    // A stop ends only the oldest action of its tag.
    const auto stopAll = [&element](int tag) {
        const bool ran = element.HasAction(tag);
        while (element.HasAction(tag))
            element.StopAction(tag);
        return ran;
    };
    stopAll(kActionBounce);
    stopAll(kActionHint);
    stopAll(kActionJolt);
    // The refused swap is the only fidget whose end also resets the scale; after the others the
    // scale stays as it was.
    if (stopAll(kActionRefusedSwap))
        element.SetScale(CGameRunningDataMgr::instance()->GetResScale());
}

Action SettleAt(Vec2 place)
{
    return Call([place](Node& element) {
        StopFidgeting(element);
        element.SetPosition(place);
    });
}

Action SettleHome(const BlankDes& record)
{
    // The record is captured by reference and read only when the action runs, so it must stay at
    // the same address until the move is over.
    return Call([&record](Node& element) {
        StopFidgeting(element);
        element.SetPosition(RestPosition(record));
    });
}

bool IsCarried(const Node& element)
{
    return element.HasAction(kActionFall) || element.HasAction(kActionCarry);
}

void KeepInPlace(Node& element, const BlankDes& cell)
{
    // Three cases are left alone: a sprite that the record does not hold, a cell not at rest, and
    // a carried element, whose last step sets the place anyway.
    if (cell.m_pElementSprite.Get() != &element || !cell.IsAtRest() || IsCarried(element))
        return;
    StopFidgeting(element);
    element.SetPosition(RestPosition(cell));
}

void PutHome(Node& element, const BlankDes& cell)
{
    // Falls and carries end here too, along with their settling step, so place and scale have to
    // be set directly.
    element.StopAllActions();
    element.SetPosition(RestPosition(cell));
    element.SetScale(CGameRunningDataMgr::instance()->GetResScale());
}

void SlideHome(Node& element, const BlankDes& cell)
{
    constexpr float kSlideHomeTime = 0.2f;
    StopFidgeting(element);
    element.Run(MoveTo(kSlideHomeTime, RestPosition(cell)), kActionBounce);
}

Picture ElementPicture(int kind, int color, int direction)
{
    return Picture::Frame(ElementFrame(kind, color, direction));
}

std::string ElementFrameOf(const BlankDes& cell)
{
    if (cell.m_nSlotBlockType != BlockType::None || (!cell.IsSpecial() && !IsMatchColor(cell.m_nColor)))
        return {};
    return ElementFrame(cell.m_nSpecialKind, cell.m_nColor, cell.m_nDirection);
}

int RandomLineDirection()
{
    return Random().Below(2) == 1 ? LineDirection::Column : LineDirection::Row;
}

bool HoldsPlainElement(const BlankDes& cell)
{
    return !cell.IsSpecial() && cell.m_nSlotBlockType == BlockType::None && IsMatchColor(cell.m_nColor);
}

Vec2 RestPosition(const BlankDes& cell)
{
    return PositionOf(cell) + RestOffset(cell);
}

Vec2 RestOffset(const BlankDes& cell)
{
    return {0, HoldsPlainElement(cell) ? ElementOffsetY(cell.m_nColor) : 0};
}

void DressElement(Sprite& sprite, const BlankDes& cell)
{
    sprite.SetPicture(ElementPicture(cell.m_nSpecialKind, cell.m_nColor, cell.m_nDirection));
    if (cell.IsSpecial())
        AddSpecialSparkle(sprite);
    // A change between plain and special can shift the rest position, as only plain elements have
    // an offset.
    KeepInPlace(sprite, cell);
}

void DressCell(Sprite& sprite, const BlankDes& cell)
{
    // The block decides before the element does. With no block, no special and no matching colour,
    // the sprite keeps the picture it has.
    const int block = cell.m_nSlotBlockType;
    if (block == BlockType::ColorStone)
        sprite.SetPicture(Picture::Frame(fmt::format("ui_Change_Color_{}.png", cell.m_nColor)));
    else if (block != BlockType::None)
        sprite.SetPicture(BlockPicture(block, cell.m_nColor));
    else if (cell.IsSpecial() || IsMatchColor(cell.m_nColor))
        DressElement(sprite, cell);

    if (block == BlockType::TimeBomb) {
        AddBombCounter(sprite, cell.m_nColor, cell.m_nCounter);
        AddBombFuse(sprite);
    } else if (block == BlockType::Key) {
        AddKeyFlower(sprite);
    }
}

void AddSpecialSparkle(Node& sprite)
{
    sprite.Add<Particles>("GameLayer/actions/rq_sg_xx.plist").At(sprite.Center()).Z(3).SetAttached();
}

void AddBombCounter(Node& bomb, int color, int count)
{
    bomb.Add<BitmapLabel>(fmt::format("GameLayer/BombFont_{}.fnt", color), std::to_string(count))
        .At(58, 21)
        .Scaled(0.95f)
        .Z(1)
        .Tagged(kTagCounterLabel)
        .SetKerning(-2);
}

void AddBombFuse(Node& bomb)
{
    bomb.Add<Armature>(kTimeBombAnimation).At(bomb.Center()).Z(2).Tagged(kTagBombFuse).Play(0, Loop::Yes);
}

void ShowBombCount(Node& bomb, int count)
{
    if (Label* label = bomb.ChildByTag<Label>(kTagCounterLabel))
        label->SetText(std::to_string(count));
}

void AddKeyFlower(Node& key)
{
    key.Add<Armature>(kDropFlowerAnimation).At(key.Center()).Scaled(1.1f).Z(100).Tagged(kTagKeyFlower).Play(0);
}

bool HasSlime(const Node& element)
{
    return SlimeOn(element) != BlockType::None;
}

int SlimeOn(const Node& element)
{
    // The double mark is looked for first, so an element with both counts as double.
    if (element.ChildByTag(kTagDoubleSlime))
        return BlockType::DoubleSlime;
    return element.ChildByTag(kTagSlime) ? BlockType::Slime : BlockType::None;
}

void AddSlime(Node& element, int type, int z)
{
    // Any type but double gives single slime, even BlockType::None, so a caller has to rule that
    // out first.
    if (type == BlockType::DoubleSlime)
        AddCentred(element, "GameLayer/Special/SlimeTwo.png", z).SetTag(kTagDoubleSlime);
    else
        AddCentred(element, "GameLayer/Special/SlimeOne.png", z).SetTag(kTagSlime);
}

void RemoveAllButSlime(Node& element)
{
    // In play, slime is held only as a child of its element: a new look for the element must not wipe it.
    for (Node* child : element.Children()) {
        // Counter, fuse, flower and sparkle go as well; a look that needs them must add them
        // again.
        if (child->Tag() != kTagSlime && child->Tag() != kTagDoubleSlime)
            child->RemoveFromParent();
    }
}
