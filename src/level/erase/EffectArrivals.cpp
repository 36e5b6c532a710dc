/*
 * Decides when a flyer may act on the cell named by its tag, and what it does there. Land holds
 * the flyer back until the cell has settled, then runs the given callback. The callbacks that
 * claim go through ReachedCell, which filters out cells that are gone or empty, and then flash the
 * element or hand it to ElementBreak. The two last-move callbacks clean up the element and mark
 * the obstacles' targets.
 */
#include "level/erase/EffectArrivals.h"

#include "base/Singleton.h"
#include "level/LevelNodes.h"
#include "level/board/ElementLook.h"
#include "level/board/LayerRemoval.h"
#include "level/board/obstacles/AroundObstacles.h"
#include "level/erase/ElementBreak.h"
#include "level/erase/ShockWave.h"
#include "level/erase/SpecialLook.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr int kZStruckElement = 10001;
constexpr int kActionQuiver = 10001;

/// The bolts' tune goes on from one level to the next.
class BoltTune : public Singleton<BoltTune> {
public:
    // Counts from 1 to 20 and starts again: 0 gives 1, 19 gives 20, and 20 % 20 + 1 is 1 again.
    int NextNote()
    {
        m_nNote = m_nNote % kNotes + 1;
        return m_nNote;
    }

private:
    static constexpr int kNotes = 20;
    int m_nNote = 0;
};

} // namespace

Action EffectArrivals::Land(std::function<void(Node&)> arrive)
{
    return Await(
        [this](const Node& flyer) {
            const BlankDes& cell = Cell(flyer.Tag());
            return cell.m_nStatus == CellState::Moving || cell.m_nStatus == CellState::Swapping ||
                   Get<ElementBreak>().HasClaim(cell);
        },
        [arrive = std::move(arrive)](Node& flyer) {
            arrive(flyer);
            flyer.RemoveFromParent();
        });
}

void EffectArrivals::AddParticleOverCallBack(Node& flyer)
{
    PlaySound(fmt::format("sound/fly{}.mp3", BoltTune::instance()->NextNote()));
    if (Sprite* element = Cell(flyer.Tag()).m_pElementSprite.Get()) {
        element->SetZOrder(kZStruckElement);
        flyer.SetVisible(true);
    }
}

BlankDes* EffectArrivals::ReachedCell(const Node& flyer)
{
    BlankDes& cell = Cell(flyer.Tag());
    if (!cell.Exists())
        return nullptr;
    if (!cell.HasSprite()) {
        // A new element may be on its way in already.
        if (cell.m_nStatus != CellState::Moving)
            Get<ElementBreak>().LeaveEmpty(cell);
        return nullptr;
    }
    return &cell;
}

void EffectArrivals::NotifyFlyOverCallBack(const Node& flyer)
{
    BlankDes* cell = ReachedCell(flyer);
    if (!cell)
        return;
    const BlankIndexDes at = Board().CellOf(cell->m_nIndex);
    Get<ShockWave>().Ripple(at);
    Sprite& light = Layer().Add<Sprite>("GameLayer/ui_GameLayer_nl_g_01.png").At(PositionOf(*cell)).Z(90);
    light.Scaled(0.7f).Faded(180).SetBlend(Blend::Additive);
    light.Run(Sequence(Parallel(ScaleTo(0.3f, 1), FadeTo(0.3f, 1)), RemoveSelf()));

    FadeInClaimedFlash(*cell);
    // A special is not broken here. It keeps the flash, loses its slot block and gets no claim
    // from this method.
    if (cell->IsSpecial()) {
        cell->m_nSlotBlockType = BlockType::None;
        return;
    }
    Get<AroundObstacles>().CheckElementDestory(cell->m_nIndex, HitSource::Flight);
    Get<LayerRemoval>().CheckAndHandleArroundSpecialBlock(at.m_nRow, at.m_nCol);
    // The sprite is looked up again, because the claim needs an element that is still there after
    // the obstacle and layer checks.
    if (cell->HasSprite()) {
        // Erasing is written before the claim, so that the first tick of WatchClaims records it as
        // the state the claim must keep.
        cell->m_nStatus = CellState::Erasing;
        Get<ElementBreak>().Claim(*cell->m_pElementSprite, Delay(0.01f));
    }
}

void EffectArrivals::NotifyFlyOverCallBack1(const Node& flyer)
{
    if (const BlankDes* cell = ReachedCell(flyer))
        AddClaimedFlash(*cell);
}

void EffectArrivals::LastMoveOverCallBack(Node& flyer)
{
    // The element's break may be still to come, and it is the slime's to take.
    if (Sprite* element = Cell(flyer.Tag()).m_pElementSprite.Get()) {
        RemoveAllButSlime(*element);
        element->SetOpacity(255);
    }
    LastMoveOverCallBack1(flyer);
}

void EffectArrivals::LastMoveOverCallBack1(Node& flyer)
{
    flyer.RemoveFromParent();
    if (Sprite* element = Cell(flyer.Tag()).m_pElementSprite.Get()) {
        // Stopping the quiver can leave the element at a slant, so its rotation is set back by
        // hand.
        element->StopAction(kActionQuiver);
        element->SetRotation(0);
    }
    // The mark goes to each target of each obstacle, wherever this flyer landed.
    for (ArroundDataDes& obstacle : Get<AroundObstacles>().Obstacles()) {
        for (TargetDatainfo& target : obstacle.m_vecTargets)
            target.m_bFlightHit = true;
    }
}
