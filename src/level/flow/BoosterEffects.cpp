/*
 * Carries out what a spent booster does to the board. Most effects start an animation and change
 * the board from a callback, so sprites are found again through their tags, which hold the cell
 * index. Breaks go through BreakAfter, which claims a cell for ElementBreak. The wand and the free
 * swap change the records first and the pictures later, and hold the ActionLock in between.
 */
#include "level/flow/BoosterEffects.h"

#include "base/Random.h"
#include "level/ActionLock.h"
#include "level/LevelNodes.h"
#include "level/LevelTags.h"
#include "level/board/ElementLook.h"
#include "level/board/SwapView.h"
#include "level/erase/BlockHit.h"
#include "level/erase/ElementBreak.h"
#include "level/erase/ShockWave.h"
#include "level/flow/TopBar.h"
#include "level/flow/Tutorial.h"
#include "rules/GameRulesInferface.h"
#include "ui/Animations.h"
#include "ui/Screen.h"
#include "ui/Sprites.h"

#include <algorithm>

using namespace engine;

namespace {

/// From the wand's swing to its touch.
constexpr float kWandSeconds = 0.6f;
constexpr int kFuseReach = 2;

bool HoldsElement(const BlankDes& cell)
{
    // Judged by status alone, so a cell may pass without having a sprite. BreakAfter therefore
    // checks for a node itself.
    return cell.Exists() && cell.m_nStatus != CellState::Empty;
}

} // namespace

void BoosterEffects::BreakAfter(BlankDes& cell, Action wait)
{
    // A fixed block shields the element beneath it: only the block's node is claimed while there
    // is one.
    Node* top = cell.m_pFixedBlockNode ? cell.m_pFixedBlockNode.Get() : cell.m_pElementSprite.Get();
    if (!top)
        return;
    // The status changes at once, before the wait has run, so the cell counts as being erased from
    // now on.
    cell.m_nStatus = CellState::Erasing;
    Get<ElementBreak>().Claim(top->Tagged(cell.m_nIndex), std::move(wait));
}

void BoosterEffects::HandleChuiItem(int row, int col)
{
    if (State().m_bInGuide)
        State().m_bGuideStepDone = true;
    Get<SwapView>().CountFirstMove();

    BlankDes& cell = Cell({row, col});
    // A fixed block can be struck even where the cell beneath it is empty.
    const bool hasBlock = cell.Exists() && cell.m_nFixedBlockType != BlockType::None;
    if (!(HoldsElement(cell) || hasBlock) || cell.HoldsKey())
        return;

    PlaySound("sound/ChuiItem.mp3");
    if (State().m_bInGuide)
        Get<Tutorial>().OverGuideNotice();
    Get<ShockWave>().DoBombEffectShow(row, col, 3, 8, 2, false);
    PlayEffectOnce(Layer(), kMagicWandAnimation, 0).At(PositionOf(cell)).Z(kZEffect);
    // The wait equals the wand's swing, so that the break begins as it touches.
    BreakAfter(cell, Delay(kWandSeconds));
}

void BoosterEffects::HandleMagicItem(int row, int col)
{
    BlankDes& cell = Cell({row, col});
    if (!HoldsElement(cell) || cell.HoldsKey())
        return;

    Get<Tutorial>().OverGuideStep(false);
    ui::AddSprite(Layer(), "GameLayer/ui_Item_4.png", PositionOf(cell), kZEffect + 1)
        .Run(Sequence(Delay(0.2f), RemoveSelf()));
    ui::PlayOnce(Layer(), "GameLayer/actions/ToolFX.ExportJson", 1, PositionOf(cell) + Vec2(10, 30), kZEffect,
                 [] { PlaySound("sound/DoRefresh.mp3"); });

    // Butterfly is the upper bound of the draw, so the kinds that can come up depend on their
    // order in SpecialKind.
    cell.m_nSpecialKind = Random().Below(SpecialKind::Butterfly);
    cell.m_nDirection = Random().Below(2) == 1 ? LineDirection::Column : LineDirection::Row;
    if (Sprite* sprite = cell.m_pElementSprite.Get()) {
        // The record is a special already: until the wand has drawn it, the board is not at rest.
        Node& marker = Layer().Add<Node>();
        Get<ActionLock>().Take(marker);
        // The sprite may vanish during the wait, hence the handle. The lock belongs to the marker
        // and is released either way.
        marker.Run(Sequence(Delay(kWandSeconds), Call([this, element = Handle<Sprite>(sprite)](Node& self) {
                                if (element)
                                    MagicOverCallBack(*element);
                                Get<ActionLock>().Release(self);
                            }),
                            RemoveSelf()));
    }
}

void BoosterEffects::MagicOverCallBack(Sprite& sprite)
{
    // The record already holds the new kind, so the sprite only has to be dressed to match it.
    DressElement(sprite, Cell(sprite.Tag()));
}

void BoosterEffects::HanldeBackItem()
{
    PlayEffectOnce(Layer(), "GameLayer/actions/Arrow.ExportJson", 0).At(ui::ScreenCenter()).Z(kZEffect);
    Rules().CheckAndHandleReSort(true);
}

void BoosterEffects::HandleForceExchangeItem(int cellA, int cellB)
{
    constexpr float kFadeSeconds = 0.5f;
    // Until the two have reappeared, their sprites are not where the records are.
    Get<ActionLock>().Take(Layer());
    // The records change places first. From here on, Cell(index) yields the new contents, and each
    // sprite looks up its resting place through its tag while it is too small to be seen.
    Rules().ChangeBlankElement(cellA, cellB, true);

    const auto ReSetPosCallBack = [this](Node& sprite) { sprite.SetPosition(RestPosition(Cell(sprite.Tag()))); };
    for (const int index : {cellA, cellB}) {
        if (Sprite* sprite = Cell(index).m_pElementSprite.Get()) {
            StopFidgeting(*sprite);
            sprite->Faded(255).Run(
                Sequence(ScaleTo(kFadeSeconds, 0.01f), Call(ReSetPosCallBack), ScaleTo(kFadeSeconds, GetResScale())));
        }
    }
    // One second in all: half to shrink and half to grow back, so the lock ends as the sprites
    // reach full size.
    Layer().Run(Sequence(Delay(2 * kFadeSeconds), Call([this] { ForceChangeOverCallBack(); })));
}

void BoosterEffects::ForceChangeOverCallBack()
{
    Get<ActionLock>().Release(Layer());
    if (State().m_bSpecialItemChange)
        Get<SwapView>().FireJoinedSpecials();
    else
        Rules().CheckAndHandleDropErase();
}

void BoosterEffects::SweepForTimeBombs()
{
    PlaySound("sound/EraseBomb.mp3");
    ui::AddArmature(Layer(), "GameLayer/actions/Yinbao.ExportJson", 0, ui::Design(-95, 480), kZEffect)
        .OnComplete([this] { HandleEraseBombItem(); });
}

void BoosterEffects::HandleEraseBombItem()
{
    // Bombs shrink one after another. The third starts at 0.2 seconds and is gone at 0.5.
    float delay = 0;
    for (BlankDes& cell : Board().getBlankInfo()) {
        if (!cell.Exists() || cell.m_nSlotBlockType != BlockType::TimeBomb)
            continue;
        // A bomb stays one until its sprite has gone with it.
        if (cell.HasSprite()) {
            cell.m_pElementSprite->Run(Sequence(Delay(delay), ScaleTo(0.3f, 0.01f),
                                                Call([this](Node& bomb) { BombEraseOverCallBack(bomb); })));
        } else {
            cell.m_nSlotBlockType = BlockType::None;
        }
        delay += 0.1f;
    }
}

void BoosterEffects::BombEraseOverCallBack(Node& bomb)
{
    // The record is emptied before the sprite is removed, and a fixed block on the same cell is
    // then passed to BlockHit.
    BlankDes& cell = Cell(bomb.Tag());
    cell.m_nSlotBlockType = BlockType::None;
    cell.m_nStatus = CellState::Empty;
    cell.m_nColor = ElementColor::None;
    cell.m_pElementSprite.Reset();
    if (cell.m_nFixedBlockType != BlockType::None)
        Get<BlockHit>().HandleBlankSpecialElementErase(cell.m_nIndex);
    ui::PlayOnce(Layer(), "GameLayer/actions/YinbaoFX.ExportJson", 0, PositionOf(cell), 9);
    bomb.RemoveFromParent();
}

void BoosterEffects::LightFuse(int row, int col)
{
    constexpr int kTagFuseBase = 970000;
    const BlankDes& cell = Cell({row, col});
    // Nothing on the board changes until the fuse has burnt down. The row and column are copied,
    // since the callback outlives this call.
    ui::PlayOnce(Layer(), "GameLayer/actions/Safety_Fuse.ExportJson", 0, PositionOf(cell) + Vec2(0, 260), kZEffect,
                 [this, row, col] { HandleBombItem(row, col); })
        .Tagged(kTagFuseBase + cell.m_nIndex);
}

void BoosterEffects::HandleBombItem(int row, int col)
{
    PlaySound("sound/Bomb.mp3");
    Get<ShockWave>().DoBombEffectShow(row, col, 6, 24, 4, false);
    Get<ShockWave>().DoneBombEffectShow(PositionOf(Cell({row, col})), SpecialKind::SquareBomb, 0);
    Get<Tutorial>().OverGuideStep(false);

    for (int down = -kFuseReach; down <= kFuseReach; ++down) {
        for (int across = -kFuseReach; across <= kFuseReach; ++across) {
            // The larger distance is the ring and sets the delay: 0.1 seconds at the centre, 0.25
            // on ring 1 and 0.4 on ring 2. At a corner both distances are 2, so the smaller one
            // fails the test below, which leaves 21 of 25 cells.
            const auto [nearer, ring] = std::minmax({std::abs(down), std::abs(across)});
            // Near an edge this asks for places off the board, so Exists() has to be false for
            // what Cell() returns there.
            BlankDes& cell = Cell({row + down, col + across});
            if (nearer < kFuseReach && HoldsElement(cell))
                BreakAfter(cell, Sequence(Delay(0.1f + 0.15f * static_cast<float>(ring)), FadeTo(0.15f, 255)));
        }
    }
}

void BoosterEffects::HandleFlyingShoeItem()
{
    State().m_nLeftStep += 5;
    // A total that is still negative is kept but not shown.
    if (State().m_nLeftStep >= 0)
        Get<TopBar>().UpdateStepShow();
}
