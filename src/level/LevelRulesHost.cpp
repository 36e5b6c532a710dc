/*
 * Answers the rules' questions and carries out their orders. Most calls go straight to a sibling
 * owner found by type through Get, which constructs that owner if this is the first request for
 * it. The rest need no owner: they read the shared LevelState or work directly on the sprite
 * recorded in a cell. Nothing is cached between calls, so each answer reflects the level at that
 * moment.
 */
#include "level/LevelRulesHost.h"

#include "level/board/BoardInput.h"
#include "level/board/DropView.h"
#include "level/board/ElementLook.h"
#include "level/board/ReshuffleView.h"
#include "level/board/SwapView.h"
#include "level/board/obstacles/AroundObstacles.h"
#include "level/board/obstacles/BeeCovers.h"
#include "level/board/obstacles/ColorStones.h"
#include "level/board/obstacles/Keys.h"
#include "level/erase/MatchPass.h"
#include "level/erase/SpecialFactory.h"
#include "level/erase/SpecialPairs.h"
#include "level/flow/Boosters.h"
#include "level/flow/LevelExit.h"
#include "level/flow/RoundReferee.h"
#include "level/flow/Tutorial.h"

bool LevelRulesHost::IsGameOver()
{
    // This flag is also set while a continue offer waits for its answer, so true does not have to
    // mean that the attempt has ended for good.
    return State().m_bGameOver;
}

bool LevelRulesHost::IsTargetUnmet(int targetKey)
{
    // With 10 needed, 9 collected gives true and 10 gives false. A key without a target gives
    // false as well, and so does every key until the targets have been shown.
    return State().IsTargetUnmet(targetKey);
}

bool LevelRulesHost::CheckLightOn(int row, int col)
{
    return Get<AroundObstacles>().CheckLightOn(row, col);
}

bool LevelRulesHost::CheckBeInActions(int cellA, int cellB)
{
    return Get<SwapView>().CheckBeInActions(cellA, cellB);
}

bool LevelRulesHost::CheckSomePosCanClickInGuide(int cell)
{
    return Get<Tutorial>().CheckSomePosCanClickInGuide(cell);
}

bool LevelRulesHost::CheckTwoElementCanChangeInGuide(int from, int to)
{
    return Get<Tutorial>().CheckTwoElementCanChangeInGuide(from, to);
}

void LevelRulesHost::GetGuidePos(std::vector<int>& cells)
{
    Get<Tutorial>().GetGuidePos(cells);
}

bool LevelRulesHost::HasSlime(int cell)
{
    // A cell without an element counts as free of slime. The leading :: is needed because this
    // method's own name hides the free function inside the class.
    const engine::Sprite* element = Cell(cell).m_pElementSprite.Get();
    return element && ::HasSlime(*element);
}

bool LevelRulesHost::HitsCell(int cell, engine::Vec2 point)
{
    return Get<BoardInput>().HitsCell(cell, point);
}

bool LevelRulesHost::IsBoardHeld()
{
    // ActionLock sets this flag with the first holder and clears it when it opens the board, so
    // the rules need not know who holds the lock.
    return State().m_bInAction;
}

void LevelRulesHost::ShowHighLight(int cell, bool on)
{
    Get<SwapView>().ShowHighLight(cell, on);
}

void LevelRulesHost::ChangeTwoElement(int to, int from, bool valid)
{
    Get<SwapView>().ChangeTwoElement(to, from, valid);
}

void LevelRulesHost::NotifySpecialItemChange(int cellA, int cellB)
{
    Get<SpecialPairs>().NotifySpecialItemChange(cellA, cellB);
}

bool LevelRulesHost::CheckAndBombSpecialElement(int cell)
{
    return Get<Boosters>().CheckAndBombSpecialElement(cell);
}

void LevelRulesHost::HandleUseItem(int a, int b)
{
    Get<Boosters>().HandleUseItem(a, b);
}

void LevelRulesHost::HandleNoUseItem(int firstCell)
{
    Get<Boosters>().HandleNoUseItem(firstCell);
}

void LevelRulesHost::RestoreOpacity(int cell)
{
    // The touch sprite can be missing, and then there is nothing to restore. 255 is full opacity.
    if (engine::Sprite* touchSprite = Get<BoardInput>().GetTouchBlankSprite(cell))
        touchSprite->SetOpacity(255);
}

void LevelRulesHost::GenerateSpecialElement(int kind, int row, int col, int direction)
{
    Get<SpecialFactory>().GenerateSpecialElement(kind, row, col, direction);
}

void LevelRulesHost::EraseSomeElements(CellGroups& groups, SideHits& hits)
{
    Get<MatchPass>().EraseSomeElements(groups, hits);
}

void LevelRulesHost::AddMoveData(int target, int source, const CellList& path, bool isNew,
                                 const LuckySpecialItemType& item)
{
    // Packs the arguments into one record by position, so their order here must match the order of
    // that record's fields.
    Get<DropView>().AddMoveData({target, source, path, isNew, item});
}

void LevelRulesHost::RetagElement(int cell)
{
    // A node that stands for a cell carries the cell's index as its tag, so an element that moves
    // from cell 12 to cell 20 must be tagged 20, or a lookup by tag would find the wrong cell. An
    // empty cell is skipped.
    if (engine::Sprite* element = Cell(cell).m_pElementSprite.Get())
        element->SetTag(cell);
}

void LevelRulesHost::HandleKeyDown(const CellList& cells)
{
    Get<Keys>().HandleKeyDown(cells);
}

void LevelRulesHost::CheckAndCaculateKeyNeedDrop()
{
    Get<Keys>().CheckAndCaculateKeyNeedDrop();
}

bool LevelRulesHost::ContinusEraseOver(bool force)
{
    return Get<RoundReferee>().ContinusEraseOver(force);
}

void LevelRulesHost::DoAfterRoundOver()
{
    Get<RoundReferee>().DoAfterRoundOver();
}

void LevelRulesHost::GenerateBeeSweet(int cell)
{
    Get<BeeCovers>().GenerateBeeSweet(cell);
}

void LevelRulesHost::ChangeColor(const std::vector<ChangeColorInfo>& stones)
{
    Get<ColorStones>().ChangeColor(stones);
}

void LevelRulesHost::ReshowElements(const std::vector<int>& cells)
{
    Get<ReshuffleView>().ReshowElements(cells);
}

void LevelRulesHost::HandleSealedBoard()
{
    Get<LevelExit>().SealBoard();
}
