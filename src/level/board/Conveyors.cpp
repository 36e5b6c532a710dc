/*
 * Moves islands, elements, layers and obstacles one place along each conveyor path. AddConveyors
 * builds the places from the stage, MakeStepDue closes the board, and DoRiverMove starts the step
 * once nothing hinders it. Nodes slide while the records are moved at once, so the records are
 * ahead of the picture until the rides end. RiverMoveOverCallBack then reopens the board and sets
 * the status to Idle, which lets DropControl's tick go on.
 */
#include "level/board/Conveyors.h"

#include "data/CConfigFileMgr.h"
#include "level/LevelNodes.h"
#include "level/board/ConveyorArt.h"
#include "level/board/ElementLook.h"
#include "level/board/obstacles/AroundObstacles.h"
#include "rules/GameRulesInferface.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kSlideTime = 0.3f;
/// Takes a node under the board for its jump between two portals.
constexpr int kJumpDepth = 1000;

void DeduceOrderCallBack(Node& node)
{
    node.SetZOrder(node.ZOrder() - kJumpDepth);
}

void AddOrderCallBack(Node& node)
{
    node.SetZOrder(node.ZOrder() + kJumpDepth);
}

/// `arrival` puts the node in its place.
Action Ride(Vec2 to, bool jump, float scale, Action arrival)
{
    if (!jump)
        return Sequence(MoveTo(kSlideTime, to), std::move(arrival));
    // The node shrinks to a tenth, crosses beneath the board in 0.05 s, and grows back to `scale`.
    // Lowering and raising the Z order by the same amount leaves it as it was.
    return Sequence(ScaleTo(0.15f, scale * 0.1f), Call(&DeduceOrderCallBack), MoveTo(0.05f, to), std::move(arrival),
                    Call(&AddOrderCallBack), ScaleTo(0.15f, scale));
}

Action Ride(Vec2 to, bool jump, float scale)
{
    return Ride(to, jump, scale, SettleAt(to));
}

} // namespace

void Conveyors::AddConveyors()
{
    for (const RiverData& conveyor : Stage().MoveStep) {
        // A path that is empty or leaves the board is dropped whole, which the art depends on,
        // since it reads the first and last cells.
        if (!IsOnBoard(conveyor.Cells))
            continue;
        River& river = m_vecRiverDes.emplace_back();
        for (const int index : conveyor.Cells) {
            RiverDes& place = river.emplace_back(RiverDes{index, PositionOf(Cell(index)), nullptr});
            // Holes on the path get a place but no island, so content passes through the same list
            // of places either way.
            if (Cell(index).Exists())
                place.m_pIsland = Layer().Add<Sprite>("GameLayer/Special/ConveyorIsland.png").At(place.m_Position).Z(5);
        }
        Get<ConveyorArt>().ShowMoveRiverPath(conveyor.Cells);
    }
}

bool Conveyors::IsOnBoard(const std::vector<int>& path) const
{
    return !path.empty() && std::ranges::min(path) >= 0 && std::ranges::max(path) < Board().CellCount();
}

bool Conveyors::CheckIsRiver(int cell) const
{
    // Asks the stage rather than the places built by AddConveyors, and so applies the same board
    // test again.
    return std::ranges::any_of(Stage().MoveStep, [&](const RiverData& conveyor) {
        return CheckIntInArray(cell, conveyor.Cells) && IsOnBoard(conveyor.Cells);
    });
}

void Conveyors::MakeStepDue()
{
    if (!HasConveyors())
        return;
    State().m_bCanOperate = false;
    State().m_nRiverStatus = RiverStatus::Due;
}

bool Conveyors::CheckTwoBlanksExistOtherBlanks(int first, int last) const
{
    // Adjoining ends need no portal, and ends that share neither row nor column need one.
    if (ConveyorPath{Board().GetYLineNum()}.CheckTwoBlankRelated(first, last))
        return false;
    const BlankIndexDes from = Board().CellOf(std::min(first, last));
    const BlankIndexDes to = Board().CellOf(std::max(first, last));
    if (from.m_nRow != to.m_nRow && from.m_nCol != to.m_nCol)
        return true;

    // On a shared line only an existing cell between the ends calls for a portal; across holes
    // alone the content slides. From column 1 to column 4, columns 2 and 3 are looked at. Taking
    // the smaller index as `from` makes stepping right or down lead to `to`.
    const BlankIndexDes step = from.m_nRow == to.m_nRow ? kStepRight : kStepDown;
    for (BlankIndexDes between = from + step; between < to; between = between + step) {
        if (Cell(between).Exists())
            return true;
    }
    return false;
}

void Conveyors::DoRiverMove()
{
    // A swap made late in a cascade is still sliding; the step stays due until its round ends.
    const bool swapping = std::ranges::count(Board().getBlankInfo(), CellState::Swapping, &BlankDes::m_nStatus) > 0;
    if (State().m_bGameOver || swapping || State().m_bSpecialItemChange)
        return;
    State().m_bCanOperate = false;
    if (!HasConveyors())
        return;

    PlaySound("sound/New/Obstacle_ConveyCloud.mp3");
    // DropControl's tick starts no falls while this status stands.
    State().m_nRiverStatus = RiverStatus::Moving;
    bool anyIsland = false;
    for (River& river : m_vecRiverDes) {
        Advance(river);
        anyIsland |= std::ranges::any_of(river, [](const RiverDes& place) { return place.m_pIsland != nullptr; });
    }
    // Only islands report the end of a step.
    if (!anyIsland)
        Layer().After(kSlideTime, "RiverMoveOverCallBack", [this] { RiverMoveOverCallBack(); });
}

// The rides must be started before the records move, because CarryCell reads each cell's content
// under its old index.
void Conveyors::Advance(River& river)
{
    const bool portal = CheckTwoBlanksExistOtherBlanks(river.front().m_nCell, river.back().m_nCell);
    std::vector<int> path;
    for (std::size_t i = 0; i < river.size(); ++i) {
        const bool wraps = i + 1 == river.size();
        CarryCell(river[i], wraps ? river.front() : river[i + 1], wraps && portal);
        path.push_back(river[i].m_nCell);
    }
    CarryObstacles(river, portal);

    // Swapping from the back turns islands A B C D into D A B C, in step with the content, while
    // each place keeps its own cell and position.
    for (std::size_t i = river.size() - 1; i > 0; --i)
        std::swap(river[i].m_pIsland, river[i - 1].m_pIsland);
    Board().RechargeDataInSeq(path);
    // DropView finds the cell of a landing sprite through its tag, so the tags must name the new
    // cells.
    for (const int index : path) {
        BlankDes& cell = Cell(index);
        if (cell.HasSprite())
            cell.m_pElementSprite->SetTag(index);
        if (cell.m_pFixedBlockNode)
            cell.m_pFixedBlockNode->SetTag(index);
    }
}

void Conveyors::CarryCell(const RiverDes& from, const RiverDes& to, bool jump)
{
    if (from.m_pIsland)
        from.m_pIsland->Run(Sequence(Ride(to.m_Position, jump, 1), Call([this] { RiverMoveOverCallBack(); })));

    const BlankDes& cell = Cell(from.m_nCell);
    if (!cell.Exists())
        return;
    Sprite* element = cell.m_pElementSprite.Get();
    if (element) {
        StopFidgeting(*element);
        // The record rides along with its element.
        element->Run(Ride(to.m_Position + RestOffset(cell), jump, GetResScale(), SettleHome(cell)), kActionCarry);
    }

    const ArroundTable& obstacles = CConfigFileMgr::instance()->getArroundInfo();
    for (const SpecialElementDataDes& layer : cell.m_vecBlockStack) {
        Node* node = layer.m_pNode.Get();
        // The element already has its ride and must not get a second one; obstacle types are left
        // to CarryObstacles.
        if (node && node != element && !obstacles.contains(layer.m_nType))
            node->Run(Ride(to.m_Position, jump, node->Scale()));
    }
}

void Conveyors::CarryObstacles(const River& river, bool portal)
{
    // Going by obstacle, not by place, moves each one once: its anchor is rewritten to the next
    // cell, where a walk along the places would find it again.
    for (ArroundDataDes& obstacle : Get<AroundObstacles>().Obstacles()) {
        const auto place = std::ranges::find(river, Board().IndexOf(obstacle.Anchor()), &RiverDes::m_nCell);
        if (obstacle.IsGone() || place == river.end() || !Cell(place->m_nCell).Exists())
            continue;

        const bool wraps = place + 1 == river.end();
        const RiverDes& to = wraps ? river.front() : place[1];
        Sprite& node = *obstacle.m_pObstacleNode;
        if (wraps && portal)
            node.SetZOrder(100);
        node.Run(Ride(to.m_Position, wraps && portal, node.Scale()));

        const BlankIndexDes anchor = Board().CellOf(to.m_nCell);
        obstacle.m_nRow = anchor.m_nRow;
        obstacle.m_nCol = anchor.m_nCol;
    }
}

void Conveyors::RiverMoveOverCallBack()
{
    // The first island to arrive opens the board, so that the others find nothing to do.
    if (!std::exchange(State().m_bCanOperate, true))
        Rules().CheckAndHandleDropErase();
    State().m_nRiverStatus = RiverStatus::Idle;
}
