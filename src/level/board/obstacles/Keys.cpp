/*
 * Sends keys off the board in stages: a key glides to its exit, gives way to a flower, and the
 * flower flies to the key's slot among the targets, where the display is updated. HandleKeyDown
 * empties the cell at once and notes the kind in m_vecFlyingKeys. Callbacks then carry that kind
 * from stage to stage, and each path ends in Retire, which takes one entry off again.
 * CheckAndCaculateKeyNeedDrop adds that list to the keys on the board to see whether another must
 * drop.
 */
#include "level/board/obstacles/Keys.h"

#include "level/LevelNodes.h"
#include "level/board/ElementLook.h"
#include "level/board/TargetFlights.h"
#include "rules/GameRulesInferface.h"
#include "rules/RandomPicks.h"

#include <algorithm>

using namespace engine;

namespace {

/// From a cell's centre to its exit.
constexpr Vec2 kToExit{0, -35};
// Movements 1 to 3 of the same armature are the flowers that replace a departing key.
constexpr int kMovementExit = 4;
constexpr float kFlowerWidth = 80;

} // namespace

void Keys::AddKeyExits()
{
    for (const BlankIndexDes at : Stage().KeyOutPoints) {
        if (Board().OnBoard(at))
            Layer().Add<Armature>(kDropFlowerAnimation).At(PositionOf(Cell(at)) + kToExit).Z(4).Play(kMovementExit);
    }
}

void Keys::HandleKeyDown(const CellList& cells)
{
    for (const BlankIndexDes at : cells) {
        BlankDes& cell = Cell(at);
        const int kind = cell.m_nColor;
        // The sprite is fetched before the handle is reset, because the flight goes on using it
        // after the cell has let go.
        Sprite& key = cell.HasSprite() ? *cell.m_pElementSprite : Layer().Add<Sprite>(kPlaceholderPicture);
        cell.m_pElementSprite.Reset();
        cell.m_nSlotBlockType = BlockType::None;
        m_vecFlyingKeys.push_back(kind);

        // The key may still be in the middle of its landing, which must not take it for a cell's sprite.
        key.SetTag(kNoTag);
        StopFidgeting(key);
        Get<TargetFlights>().Launch(key,
                                    Sequence(MoveTo(0.15f, PositionOf(cell) + kToExit),
                                             Call([this, kind](Node& node) { KeyFlyOverStep1CallBack(node, kind); })));
        PlaySound("sound/New/Obstacle_MagicDrop_DropBlast.mp3");
    }
    // Runs after the loop, when the keys of this call have left the board's count and joined the
    // flying ones.
    if (Stage().KeyMethod == 0)
        CheckAndCaculateKeyNeedDrop();
}

void Keys::KeyFlyOverStep1CallBack(Node& key, int kind)
{
    if (!State().FindTarget(kind)) {
        Retire(key);
        return;
    }
    PlaySound("sound/New/Obstacle_MagicDrop_Flower.mp3");
    // Copied now, since the key is removed below, long before the flower completes and needs its
    // starting point.
    const Vec2 exit = key.Position();
    Layer()
        .Add<Armature>(kDropFlowerAnimation)
        .At(exit - kToExit)
        .Z(100)
        .Play(Random().Between(1, 3), Loop::No)
        .OnComplete([this, kind, exit](Armature& flower) { FlyFlower(flower, kind, exit); });
    key.RemoveFromParent();
}

void Keys::FlyFlower(Node& flower, int kind, Vec2 from)
{
    const TargetFlights& flights = Get<TargetFlights>();
    if (!flights.CanFlyTo(kind)) {
        // With no slot to fly to, the key still counts: the last stage runs at once.
        KeyFlyOverCallBack(flower, kind);
        return;
    }
    const Vec2 to = flights.SlotPoint(kind);
    const float seconds = TargetFlights::CurveTime(from.DistanceTo(to));
    flower.Run(Sequence(
        DropZorderCallBack1(),
        Parallel(TargetFlights::Curve(seconds, from, to, 10), ScaleTo(seconds, flights.IconWidth(kind) / kFlowerWidth)),
        Call([this, kind](Node& node) { KeyFlyOverCallBack(node, kind); })));
    PlaySound("sound/KeyDrop.mp3");
}

void Keys::KeyFlyOverCallBack(Node& flower, int kind)
{
    PlaySound("sound/KeyOver.mp3");
    Get<TargetBoard>().UpdateTargetShow(PieceKind::Key, kind);
    Retire(flower);
}

/// To the rules, a key on its way out is a fall that has not ended.
void Keys::Retire(Node& piece)
{
    piece.RemoveFromParent();
    // Needs a non-empty list, which holds because a key is pushed once and retired once.
    m_vecFlyingKeys.erase(m_vecFlyingKeys.begin());
    --State().m_nFlyingNum;
    Rules().AddDropCompleteCount();
}

void Keys::CheckAndCaculateKeyNeedDrop()
{
    // One entry for each missing key: a target of 3 with 1 collected adds its kind twice.
    std::vector<int> needed;
    for (const auto& [key, target] : State().m_mapTargetStatus) {
        if (IsKeyTarget(key) && !target.IsMet())
            needed.insert(needed.end(), target.m_nNeedNum - target.m_nGetNum, key);
    }

    // A key that is already there stands for one that is needed, whatever its kind.
    const auto onBoard = std::ranges::count_if(
        Board().getBlankInfo(), [](const BlankDes& cell) { return cell.Exists() && cell.HasBlock(BlockType::Key); });
    const auto present = onBoard + std::ssize(m_vecFlyingKeys);
    if (present >= std::ssize(needed))
        return;
    // The return above keeps this in range and leaves at least one entry to draw from: {A, A, B}
    // with one key present becomes {A, B}.
    needed.erase(needed.begin(), needed.begin() + present);
    Rules().SetDataFlag(DataFlag::KeyToDrop, RandomEntry(needed));
}
