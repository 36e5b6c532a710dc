#include "level/erase/SpecialQueue.h"

#include "base/Random.h"
#include "level/LevelNodes.h"
#include "level/LevelTags.h"
#include "level/board/DropControl.h"
#include "level/board/ElementLook.h"
#include "level/erase/SpecialEffects.h"
#include "level/flow/EndBonus.h"

#include <algorithm>

using namespace engine;

namespace {

// Once the level is over, specials no longer wait for every last cell.
constexpr int kLateUnsettledCells = 2;
constexpr int kLateBusyCells = 8;

bool CheckSomeElementInArray(const Sprite& sprite, const SpriteList& list)
{
    return std::ranges::find(list, &sprite, &Handle<Sprite>::Get) != list.end();
}

/// Dead entries go too. True when the sprite was listed.
bool EraseElementsInArray(const Node& sprite, SpriteList& list)
{
    std::erase(list, nullptr);
    return std::erase_if(list, [&](const Handle<Sprite>& entry) { return entry.Get() == &sprite; }) > 0;
}

bool IsBusy(const BlankDes& cell)
{
    const bool changing = cell.m_nStatus == CellState::Moving || cell.m_nStatus == CellState::Erasing;
    const int layer = cell.m_nFixedBlockType;
    return changing && !CheckIfChocolate(layer) && !CheckIfLockType(layer) && !cell.HoldsKey();
}

} // namespace

void SpecialQueue::SpecialEraseControlSheduler(float seconds)
{
    if (State().m_bInAction)
        return;
    DropStaleEntries();
    if (State().m_vSpecialEraseQueue.empty())
        return;
    for (int left = TakeBurst(seconds); left > 0; --left) {
        if (!FireFirstReady())
            break;
    }
}

/// A sprite that has been removed, has left its cell or has been spent meanwhile must not hold the cascade open.
void SpecialQueue::DropStaleEntries()
{
    std::erase_if(State().m_vSpecialEraseQueue, [this](const Handle<Sprite>& sprite) {
        if (!sprite.IsChild())
            return true;
        const BlankDes& cell = Cell(sprite->Tag());
        return cell.m_pElementSprite != sprite || !cell.IsSpecial();
    });
}

int SpecialQueue::TakeBurst(float seconds)
{
    if (!State().m_bGameOver)
        return 1;
    m_fSpecialEraseTime += seconds;
    const float pause = Random().Below(2) == 0 ? 0.5f : 1.0f;
    if (m_fSpecialEraseTime <= pause)
        return 0;
    m_fSpecialEraseTime = 0;
    return std::min(static_cast<int>(State().m_vSpecialEraseQueue.size()), Random().Between(3, 6));
}

bool SpecialQueue::FireFirstReady()
{
    SpriteList& queue = State().m_vSpecialEraseQueue;
    const auto ready = std::ranges::find_if(queue, [this](const auto& sprite) { return IsReady(Cell(sprite->Tag())); });
    if (ready == queue.end())
        return false;
    const Sprite& sprite = **ready;
    BlankDes& cell = Cell(sprite.Tag());
    Get<SpecialEffects>().DoSpecialErase(Get<SpecialEffects>().BlastOf(cell));
    if (cell.m_nSpecialKind == SpecialKind::SquareBomb)
        cell.m_bFiredOnce = true;
    else
        Remove(sprite);
    return true;
}

bool SpecialQueue::IsReady(const BlankDes& cell)
{
    if (cell.m_nStatus == CellState::Moving)
        return false;
    const bool secondBlast = cell.m_nSpecialKind == SpecialKind::SquareBomb && cell.m_bFiredOnce;
    // The drop search also finds a source for cells that will never be filled, such as those of obstacles. And a
    // special that a bolt or a star has claimed for the queue stays where it is, over cells that cannot fill until it
    // has gone off: waiting for those, or for it, would wait for ever.
    const auto holds = [this](const BlankDes& other) {
        return other.m_nStatus == CellState::Erasing && IsQueued(other);
    };
    const bool awaitsRefill = secondBlast && !Get<DropControl>().IsBoardStill() &&
                              std::ranges::any_of(Board().getBlankInfo(), [&](const BlankDes& other) {
                                  return other.Exists() && other.IsSettling() && !holds(other);
                              });
    int busy = 0;
    int unfilled = 0;
    for (const BlankIndexDes at : Get<SpecialEffects>().ReachOf(cell)) {
        const BlankDes& reached = Cell(at);
        if (!reached.Exists())
            continue;
        if (&reached != &cell && IsBusy(reached) && !holds(reached))
            ++busy;
        else if (awaitsRefill && reached.m_nStatus == CellState::Empty && Rules().CheckPosCanDrop(at.m_nRow, at.m_nCol))
            ++unfilled;
    }
    if (!State().m_bGameOver)
        return busy + unfilled == 0;
    return secondBlast ? busy + unfilled <= kLateUnsettledCells : busy <= kLateBusyCells;
}

bool SpecialQueue::IsQueued(const BlankDes& cell) const
{
    return cell.HasSprite() && CheckSomeElementInArray(*cell.m_pElementSprite, State().m_vSpecialEraseQueue);
}

void SpecialQueue::AddColorHit(Sprite& sprite)
{
    SpriteList& queue = State().m_vSpecialEraseQueue;
    if (CheckSomeElementInArray(sprite, queue))
        return;
    m_vColorHitSpecials.emplace_back(sprite);
    queue.emplace_back(sprite);
}

void SpecialQueue::ArmSecondBlast(BlankDes& cell)
{
    cell.m_nSpecialKind = SpecialKind::SquareBomb;
    cell.m_bFiredOnce = true;
    cell.m_nStatus = CellState::AtRest;
    Sprite& sprite = *cell.m_pElementSprite;
    // A bomb that a butterfly has dropped still wears the picture of the element it fell on.
    if (cell.m_nSlotBlockType == BlockType::None)
        sprite.SetPicture(ElementPicture(cell.m_nSpecialKind, cell.m_nColor));
    PulseWhileArmed(sprite);
    if (!CheckSomeElementInArray(sprite, State().m_vSpecialEraseQueue))
        State().m_vSpecialEraseQueue.emplace_back(sprite);
}

void SpecialQueue::PulseWhileArmed(Sprite& sprite)
{
    // The bomb's second blast may find its cell's break taken by slime or a block, and the element stays: a pulse that
    // went on for ever would keep that cell from settling.
    sprite.Run(Sequence(FadeTo(0.5f, 80), FadeTo(0.5f, 255), Call([this](Node& node) {
                            const int index = node.Tag();
                            if (index < 0 || index >= Board().CellCount())
                                return;
                            const BlankDes& cell = Cell(index);
                            if (cell.m_pElementSprite.Get() == &node &&
                                cell.m_nSpecialKind == SpecialKind::SquareBomb && cell.m_bFiredOnce)
                                PulseWhileArmed(*cell.m_pElementSprite);
                        })));
}

void SpecialQueue::Remove(const Node& sprite)
{
    EraseElementsInArray(sprite, State().m_vSpecialEraseQueue);
}

void SpecialQueue::SetOff(BlankDes& cell)
{
    Sprite& sprite = *cell.m_pElementSprite;
    sprite.RemoveChildByTag(kTagClaimedFlash);
    if (EraseElementsInArray(sprite, m_vColorHitSpecials)) {
        cell.m_nStatus = CellState::AtRest;
        return;
    }
    Get<EndBonus>().Forget(sprite);
    Get<SpecialEffects>().DoSpecialErase(Get<SpecialEffects>().BlastOf(cell));
    if (!cell.IsSpecial())
        Remove(sprite);
}

void SpecialQueue::BeginStepErase(const CellList& cells)
{
    // Longer than any pause, so that the next burst is due at once.
    m_fSpecialEraseTime = 2.5f;
    if (cells.empty())
        return;
    m_vSpecialEraseArray = cells;
    SpecialBlast blast = Get<SpecialEffects>().BlastOf(Cell(cells.front()));
    blast.stepErase = true;
    Get<SpecialEffects>().DoSpecialErase(blast);
}

bool SpecialQueue::CheckIfAddToSpecialEraseArray(BlankIndexDes cell) const
{
    return std::ranges::find(m_vSpecialEraseArray, cell) == m_vSpecialEraseArray.end();
}
