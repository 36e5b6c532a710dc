/*
 * Runs the obstacles that stand over cells and wear down when elements break on or beside them.
 * `AddObstacles` builds them from the level, and `CheckElementDestory` turns an erase into hits on
 * their targets. A target plays its hits one at a time, from `ShowNextState` through the armature
 * to `EndMovement` and on to the next. A full count costs a life, and the last life retires the
 * obstacle and clears its cells; lit lamps wait for `CheckAndHandleLightAllLight` instead. The
 * armature callbacks hold references into `m_vecArroundData`, so its entries must not move.
 */
#include "level/board/obstacles/AroundObstacles.h"

#include "data/CConfigFileMgr.h"
#include "level/LevelNodes.h"
#include "level/LevelTags.h"
#include "level/board/BlockStack.h"
#include "level/board/LayerRemoval.h"
#include "level/board/obstacles/Birds.h"
#include "level/board/obstacles/CrystalTables.h"
#include "level/board/obstacles/LeafTrees.h"
#include "level/erase/ElementBreak.h"

#include <algorithm>

using namespace engine;

namespace {

/// Obstacle art is drawn for cells of 78 points; small cells have 68.
constexpr float kSmallCellScale = 0.8717949f;

Vec2 ToVec2(TwoNumber pair)
{
    return {pair.Num1, pair.Num2};
}

// The same kind of pair means row and column here, but x and y in `ToVec2`.
BlankIndexDes ToOffset(TwoNumber pair)
{
    return {pair.Num1, pair.Num2};
}

// Counts steps along rows and columns, so a diagonal neighbour is at 2 and out of reach of a hit
// that carries 1.
int GetOffsetBetweenTwoPoint(BlankIndexDes a, BlankIndexDes b)
{
    return std::abs(a.m_nRow - b.m_nRow) + std::abs(a.m_nCol - b.m_nCol);
}

bool IsLamp(const ArroundDataDes& obstacle)
{
    return obstacle.m_nKind == BlockType::PlantLamp;
}

bool TakesHits(const ArroundDataDes& obstacle)
{
    // The mode is tested as a range, which relies on the order of the mode values.
    return !obstacle.IsGone() && !obstacle.m_bLit && obstacle.m_nHitMode >= ArroundDataDes::ByMatches &&
           obstacle.m_nHitMode <= ArroundDataDes::ByMatchesToo;
}

/// Whether an erase in the cell can count for any obstacle at all.
bool LetsHitsThrough(const BlankDes& cell)
{
    // A covered cell still passes if its cover lies from `LeafTree` to `PlantLamp` in the order of
    // `BlockType`; a type added between them would pass as well.
    return cell.IsUncovered() ||
           (cell.m_nFixedBlockType >= BlockType::LeafTree && cell.m_nFixedBlockType <= BlockType::PlantLamp);
}

/// `direct`: the erased cell is one of the obstacle's own.
bool Counts(const TargetDatainfo& target, const BlankDes& erased, HitSource source, bool direct)
{
    // A flight needs the target's flag even on the obstacle's own cells. Other sources count there
    // whatever the colour.
    if (source == HitSource::Flight && !target.m_bFlightHit)
        return false;
    if (direct)
        return true;
    if (source == HitSource::Match && !target.m_bNeighbourHit)
        return false;
    // Beside the obstacle, a special counts whatever its colour, and an ordinary element just for
    // the listed colours.
    return erased.IsSpecial() || CheckIntInArray(erased.m_nColor, target.m_vecColors);
}

} // namespace

void AroundObstacles::AddObstacles()
{
    // Room for all entries keeps the vector from reallocating, which would invalidate the
    // references that the armature callbacks capture.
    m_vecArroundData.reserve(Stage().ArroundData.size());
    for (const ArroundData& entry : Stage().ArroundData) {
        const ArroundInfo* info = FindRecord(CConfigFileMgr::instance()->getArroundInfo(), entry.Id);
        const BlankIndexDes anchor{entry.Row, entry.Col};
        // An entry is skipped if its id is unknown, or if its anchor or the cell that its picture
        // is placed by lies off the board.
        if (info && Board().OnBoard(anchor) && Board().OnBoard(anchor + ToOffset(info->BlankOffset)))
            AddObstacle(entry, *info);
    }
}

void AroundObstacles::AddObstacle(const ArroundData& entry, const ArroundInfo& info)
{
    ArroundDataDes& obstacle = m_vecArroundData.emplace_back();
    obstacle.m_nKind = entry.Id;
    obstacle.m_nRow = entry.Row;
    obstacle.m_nCol = entry.Col;
    obstacle.m_nHitMode = info.EraseCondition;
    // The level file keeps a birdhouse's lives in the colour of its cell.
    obstacle.m_nLives = entry.Id == BlockType::Birdhouse ? Cell(obstacle.Anchor()).m_nColor : info.AliveTimes;
    obstacle.m_pObstacleNode =
        Layer()
            .Add<Sprite>(info.Rescoure)
            .At(PositionOf(Cell(obstacle.Anchor() + ToOffset(info.BlankOffset))) + ToVec2(info.PosOffset))
            .Scaled(Board().GetBlankTypeFlag() ? 1 : kSmallCellScale)
            .Z(kZElement);
    if (entry.Id == BlockType::CrystalTable)
        Get<CrystalTables>().AddCrystal(*obstacle.m_pObstacleNode);

    CoverCells(obstacle, info);
    // Reserved for the same reason as the obstacles: the callback set in `AddTarget` keeps a
    // reference to its target.
    obstacle.m_vecTargets.reserve(info.Targets.size());
    for (const TargetInfo& target : info.Targets)
        AddTarget(obstacle, target);
}

void AroundObstacles::CoverCells(ArroundDataDes& obstacle, const ArroundInfo& info)
{
    for (const Scopeinfo& covered : info.Scope) {
        ScopeDataInfo scope{covered.Index.Num1, covered.Index.Num2, nullptr};
        // An obstacle may hang over the edge; the cells outside are left out of its cover.
        if (!Board().OnBoard(obstacle.CellOf(scope)))
            continue;
        BlankDes& cell = Cell(obstacle.CellOf(scope));
        cell.m_nFixedBlockType = obstacle.m_nKind;
        // The covered cells share one node on their stacks, by which `ClearAway` finds them again.
        AddBlockToStack(cell, {.m_pNode = obstacle.m_pObstacleNode, .m_nType = obstacle.m_nKind});
        if (!covered.Source.empty())
            scope.m_pScopeSprite = Layer().Add<Sprite>(covered.Source).At(PositionOf(cell)).Z(4);
        obstacle.m_vecCoverCells.push_back(scope);
    }
}

void AroundObstacles::AddTarget(ArroundDataDes& obstacle, const TargetInfo& info)
{
    TargetDatainfo& target = obstacle.m_vecTargets.emplace_back();
    target.m_nMode = info.Mode;
    target.m_vecColors = info.EffectType;
    target.m_nMaxCount = info.TargetCount;
    target.m_nGenerateA = info.Generate.Num2;
    target.m_nGenerateB = info.Generate.Num3;
    target.m_nInitEndIndex = info.InitEndIndex;
    target.m_nDisappearIndex = info.DispearIndex;
    target.m_mapStatusMoves = info.statusChangeList;

    Node* carrier = obstacle.m_pObstacleNode.Get();
    // Without an armature the target plays no movements, and its number goes on the obstacle's own
    // sprite.
    if (info.Mode != 0 && info.StatusChange == 1) {
        target.m_pArmature = carrier->Add<Armature>(info.initExportJson)
                                 .At(carrier->Center() + ToVec2(info.Offset))
                                 .Z(100)
                                 .Play(info.initIndex)
                                 .OnComplete([this, &obstacle, &target] { EndMovement(obstacle, target); });
        carrier = target.m_pArmature.Get();
    }
    if (info.hasNumber == 1) {
        carrier->Add<BitmapLabel>(info.NumberFnt, std::to_string(info.TargetCount))
            .At(ToVec2(info.NumberOffset))
            .Z(1)
            .Tagged(kTagCounterLabel)
            .SetKerning(-2);
    }
}

bool AroundObstacles::CheckBlankElementCanEffectArroundElement(int cell) const
{
    const BlankIndexDes at = Board().CellOf(cell);
    const auto isAnchoredHere = [at](const ArroundDataDes& obstacle) {
        return !obstacle.IsGone() && obstacle.Anchor() == at;
    };
    const int slot = Cell(cell).m_nSlotBlockType;
    // Besides an empty slot, just these three slot blocks let an erase reach the obstacles beside
    // the cell.
    return std::ranges::none_of(m_vecArroundData, isAnchoredHere) && Cell(cell).IsUncovered() &&
           (slot == BlockType::None || slot == BlockType::SnailCat || slot == BlockType::ColorStone ||
            slot == BlockType::TripleRocket);
}

void AroundObstacles::CheckElementDestory(int cell, HitSource source, int obstacle)
{
    if (State().m_bGameOver || !LetsHitsThrough(Cell(cell)))
        return;
    for (int index = 0; index < std::ssize(m_vecArroundData); ++index) {
        if ((obstacle == kAllObstacles || obstacle == index) && TakesHits(m_vecArroundData[index]))
            HitObstacle(m_vecArroundData[index], cell, source);
    }
}

void AroundObstacles::HitObstacle(ArroundDataDes& obstacle, int cell, HitSource source)
{
    // An erase by a special counts on the obstacle's own cells alone.
    const bool reachesNeighbours = source != HitSource::Special && CheckBlankElementCanEffectArroundElement(cell);
    for (const ScopeDataInfo& scope : obstacle.m_vecCoverCells) {
        // An obstacle on (2,2), (2,3), (3,2) and (3,3) is 2, 1, 3 and 2 steps from a match at
        // (2,4), so one of its cells passes the hit on. An erase within reach of two cells counts
        // twice.
        const int distance = GetOffsetBetweenTwoPoint(obstacle.CellOf(scope), Board().CellOf(cell));
        if (distance > (reachesNeighbours ? 1 : 0))
            continue;

        for (TargetDatainfo& target : obstacle.m_vecTargets) {
            // Tested anew for each target, since a hit without a movement to play can finish the
            // obstacle at once.
            if (obstacle.IsGone() || !Counts(target, Cell(cell), source, distance == 0))
                continue;
            // Hits beyond the maximum are lost: with a maximum of 3, a fourth hit before the cycle
            // ends leaves the count at 3.
            target.m_nHitCount = std::min(target.m_nHitCount + 1, target.m_nMaxCount);
            ShowNextState(obstacle, target);
        }
    }
}

/// Plays the oldest hit that is waiting, unless another is still being played.
void AroundObstacles::ShowNextState(ArroundDataDes& obstacle, TargetDatainfo& target)
{
    if (target.m_bBusy || target.m_nShownCount >= target.m_nHitCount)
        return;
    ++target.m_nShownCount;
    if (!target.m_pArmature)
        return;

    target.m_bBusy = true;
    const bool isLastState = target.m_nShownCount == target.m_nMaxCount;
    if (IsLamp(obstacle)) {
        PlaySound("sound/New/PlantLamp_Light.mp3");
        // From now on `TakesHits` refuses the lamp.
        obstacle.m_bLit = true;
    } else if (isLastState && obstacle.m_nKind == BlockType::Birdhouse) {
        PlaySound("sound/New/Birdhouse_BirdFly.mp3");
        Get<Birds>().GenerateBirds(obstacle.m_nRow, obstacle.m_nCol);
    }

    // The disappearing movement is kept for the last life. With no movement to wait for, the hit
    // is ended directly; otherwise the target would stay busy and play no further hit.
    if (isLastState && obstacle.m_nLives == 1 && !IsLamp(obstacle))
        target.m_pArmature->Play(target.m_nDisappearIndex);
    else if (const TwoNumber* movements = FindRecord(target.m_mapStatusMoves, target.m_nShownCount))
        target.m_pArmature->Play(movements->Num1);
    else
        EndMovement(obstacle, target);
}

void AroundObstacles::EndMovement(ArroundDataDes& obstacle, TargetDatainfo& target)
{
    // Movements that belong to no hit end here too: the opening one, and the resting one after a
    // hit. At a count of 0 they lead into the idle loop, unless its index is -1.
    if (!std::exchange(target.m_bBusy, false)) {
        if (target.m_nShownCount == 0 && target.m_nInitEndIndex != -1)
            target.m_pArmature->Play(target.m_nInitEndIndex, Loop::Yes);
        return;
    }

    // Copied, because `EndCycle` sets the count to 0, while the resting movement below belongs to
    // the state just reached.
    const int state = target.m_nShownCount;
    if (state == 1)
        PlaySound("sound/New/LeafElementTree_Stage1.mp3");
    else if (state == 2)
        PlaySound("sound/New/LeafElementTree_Stage2.mp3");
    if (state == target.m_nMaxCount)
        EndCycle(obstacle, target);
    if (obstacle.IsGone())
        return;

    if (const TwoNumber* movements = FindRecord(target.m_mapStatusMoves, state))
        target.m_pArmature->Play(movements->Num2);
    // Hits that arrived during the movement were only counted, so the next one is started here.
    ShowNextState(obstacle, target);
}

void AroundObstacles::EndCycle(ArroundDataDes& obstacle, TargetDatainfo& target)
{
    // With a maximum of 3 and 2 lives, the third hit brings both counts back to 0 and leaves 1
    // life; the third hit after that retires the obstacle.
    target.m_nHitCount = 0;
    target.m_nShownCount = 0;
    if (target.m_nMode == TargetDatainfo::kModeGenerates) {
        const Vec2 from = PositionOf(Cell(obstacle.Anchor()));
        Get<LeafTrees>().CheckAndGenerateElement(from, 0, target.m_nGenerateA, target.m_nGenerateB);
    }
    // Lives that start at 0 go to -1 and return here, so such an obstacle goes on with a new
    // cycle.
    if (--obstacle.m_nLives != 0)
        return;

    // The kind has to be read before `Retire` overwrites it.
    if (obstacle.m_nKind == BlockType::Birdhouse)
        PlaySound("sound/New/Birdhouse_Remove.mp3");
    Retire(obstacle);
    ClearAway(obstacle);
}

void AroundObstacles::Retire(ArroundDataDes& obstacle)
{
    // The entry stays in the vector under this mark, so that the indexes and references of the
    // others hold.
    obstacle.m_nKind = ArroundDataDes::kGone;
    Cell(obstacle.Anchor()).m_nStatus = CellState::Empty;
}

/// The anchor cell breaks like any other, with its score; the other cells just lose their layer.
void AroundObstacles::ClearAway(ArroundDataDes& obstacle)
{
    Sprite& node = *obstacle.m_pObstacleNode;
    for (BlankDes& cell : Board().getBlankInfo()) {
        if (cell.m_vecBlockStack.empty() || cell.m_vecBlockStack.back().m_pNode.Get() != &node)
            continue;
        // This still points at the layer under the obstacle, which must not break in its place.
        cell.m_pFixedBlockNode.Reset();
        if (Board().CellOf(cell.m_nIndex) == obstacle.Anchor()) {
            cell.m_nColor = ElementColor::RemovedObstacle;
            Get<ElementBreak>().actionCallBack(node.Tagged(cell.m_nIndex));
        } else {
            // This also settles what lay under the obstacle: the next layer comes to the top, or
            // the cell gets its state from its element.
            Get<LayerRemoval>().RemoveFixedLayer(cell, cell.m_nFixedBlockType);
        }
    }
    // These pictures are children of the layer, not of the obstacle's node, so they do not go with
    // it.
    for (ScopeDataInfo& scope : obstacle.m_vecCoverCells)
        scope.m_pScopeSprite.Remove();
    obstacle.m_pObstacleNode.Remove();
}

bool AroundObstacles::CheckLightOn(int row, int col) const
{
    return std::ranges::any_of(m_vecArroundData, [&](const ArroundDataDes& obstacle) {
        return IsLamp(obstacle) && obstacle.m_bLit && obstacle.Anchor() == BlankIndexDes{row, col};
    });
}

void AroundObstacles::CheckAndHandleLightAllLight()
{
    const auto isUnlitLamp = [](const ArroundDataDes& obstacle) { return IsLamp(obstacle) && !obstacle.m_bLit; };
    // Having no lamps needs its own test, since then none is unlit either. It also stops a second
    // call, because retired lamps no longer count as lamps.
    if (std::ranges::none_of(m_vecArroundData, IsLamp) || std::ranges::any_of(m_vecArroundData, isUnlitLamp))
        return;

    PlaySound("sound/New/Plant Lamp_Remove.mp3");
    for (ArroundDataDes& lamp : m_vecArroundData) {
        if (!IsLamp(lamp))
            continue;
        // The lamp is retired at once, while its picture and its cover stay until the movement has
        // ended.
        Retire(lamp);
        // Relies on each lamp having at least one target.
        const TargetDatainfo& target = lamp.m_vecTargets.front();
        if (target.m_pArmature)
            target.m_pArmature->Z(1000).Play(target.m_nDisappearIndex).OnComplete([this, &lamp] { ClearAway(lamp); });
        else
            ClearAway(lamp);
    }
}
