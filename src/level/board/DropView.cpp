/*
 * Plays the falls that the rules queue through AddMoveData. Each timer call starts the moves at
 * the front of the queue that share a target row, and each sprite then runs its delay, its steps
 * and its landing. The landing writes the cell's record, asks the rules about a match and counts
 * the fall as complete. Sprites find their cell through their tag, and a cell marked Erasing
 * belongs to a break whose claim every stage here respects.
 */
#include "level/board/DropView.h"

#include "level/LevelNodes.h"
#include "level/LevelTags.h"
#include "level/board/ElementLook.h"
#include "level/board/ElementSprites.h"
#include "level/flow/TargetBoard.h"
#include "rules/GameRulesInferface.h"
#include "rules/RandomPicks.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kChainDelay = 0.02f;
/// How far past a transport's two cells an element travels unseen.
constexpr Vec2 kPortalReach{0, 80};

/// A fall gathers speed over its first three steps.
float StepTime(int step)
{
    constexpr float kTimes[] = {0.3375f, 0.16875f, 0.11205f};
    // Steps 0, 1 and 2 take 0.3375, 0.16875 and 0.11205 s; later ones keep the last time.
    return kTimes[std::min(step, 2)];
}

Action FallStep(int step, float seconds, Vec2 to)
{
    return step == 0 ? EaseIn(MoveTo(seconds, to), 2) : MoveTo(seconds, to);
}

bool CanEnterAsBlock(int type)
{
    return type == BlockType::TimeBomb || type == BlockType::LuckySack || type == BlockType::Key ||
           type == BlockType::Fruit;
}

} // namespace

void DropView::AddMoveData(ElementMoveData move)
{
    // Marked at once, though the fall starts later, so the cell does not pass for empty while its
    // move waits.
    Cell(move.m_nTargetCell).m_nStatus = CellState::Moving;
    m_vecMoveData.push_back(std::move(move));
}

void DropView::ElementMoveControlSheduler()
{
    if (m_vecMoveData.empty())
        return;
    const auto frontRow = [this] { return Board().CellOf(m_vecMoveData.front().m_nTargetCell).m_nRow; };
    const int row = frontRow();
    // With targets in rows 7, 7 and 6, this call starts two moves and the next call the third. The
    // row is read afresh as the front changes, after the test for an empty queue.
    while (!m_vecMoveData.empty() && frontRow() == row) {
        MoveElementToSomeBlank(m_vecMoveData.front());
        m_vecMoveData.pop_front();
    }
}

void DropView::MoveElementToSomeBlank(const ElementMoveData& move)
{
    // Taken before any return, so that followers are staggered behind this move even if it has no
    // sprite to show.
    const float delay = TakeStartDelay(move.m_vecRoute);
    State().m_bPraisePending = true;
    BlankDes& target = Cell(move.m_nTargetCell);
    // A break that has claimed the element since its fall was queued waits for it to land, so the fall must leave it
    // be.
    const bool claimed = target.m_nStatus == CellState::Erasing;
    if (!claimed)
        target.m_nStatus = CellState::Moving;
    if (move.m_nNewElement)
        target.m_pElementSprite = CreateEnteringSprite(move);
    // The cell stays Moving here; DropControl empties it once no queued move is aimed at it.
    if (!target.HasSprite())
        return;

    Sprite& sprite = *target.m_pElementSprite;
    sprite.RemoveChildByTag(kTagIdleEffect);
    // Stopping all actions would also end those that the break has put on the sprite.
    if (claimed)
        StopFidgeting(sprite);
    else
        sprite.StopAllActions();
    const Vec2 squash = (move.m_nNewElement ? Vec2(0.95f, 1.1f) : Vec2(0.9f, 1.111f)) * GetResScale();
    // The stretch runs beside the fall with the same delay; the landing scales the sprite back.
    sprite.Faded(255).Rotated(0).Run(Sequence(Delay(delay), ScaleTo(0.1f, squash.x, squash.y)));
    sprite.Run(Sequence(Delay(delay), Sequence(FallSteps(move)), Call([this, &sprite] { moveOverCallBack(sprite); }),
                        Call([this, &sprite] { moveOverBackOverCallBack(sprite); })),
               kActionFall);
}

CellState::Code DropView::VacantState(int cell) const
{
    const bool awaited = std::ranges::count(m_vecMoveData, cell, &ElementMoveData::m_nTargetCell) > 0;
    return awaited ? CellState::Moving : CellState::Empty;
}

/// An element waits a little longer than the one whose cell it enters first.
float DropView::TakeStartDelay(const CellList& route)
{
    const BlankIndexDes start = route.front();
    // A new element starts above the board and its route may skip rows, so the one ahead of it is
    // looked up directly below its start. If the element leaving row 0 has place 0, the one from
    // row -1 waits 0.02 s and the one from row -2 waits 0.04 s.
    const BlankIndexDes firstStep = start.m_nRow < 0 || route.size() < 2 ? start + kStepDown : route[1];
    const auto ahead = m_mapDropChain.find(Board().IndexOf(firstStep));
    const int place = ahead == m_mapDropChain.end() ? 0 : ahead->second;
    m_mapDropChain.emplace(Board().IndexOf(start), place + 1);
    return static_cast<float>(place) * kChainDelay;
}

/// Completes the record of a new element. What cannot enter the board becomes a plain element.
void DropView::WriteEnteringElement(BlankDes& cell, const LuckySpecialItemType& item)
{
    const bool isSpecial = item.Kind == LuckyKind::Special && item.Value >= 0 && item.Value < SpecialKind::Plain;
    const bool isBlock = item.Kind == LuckyKind::Block && CanEnterAsBlock(item.Value);
    // The slot is filled in before the colour is chosen, since the choice depends on what the cell
    // now holds.
    cell.m_nSpecialKind = isSpecial ? item.Value : SpecialKind::Plain;
    cell.m_bFiredOnce = false;
    cell.m_nSlotBlockType = isBlock ? item.Value : BlockType::None;

    if (cell.HoldsKey()) {
        // For a key, `Weight` carries the colour.
        cell.m_nColor = item.Weight;
    } else if (cell.m_nSlotBlockType == BlockType::Fruit) {
        cell.m_nColor = ElementColor::Colorless;
    } else if (item.Kind == LuckyKind::Element && IsMatchColor(item.Value)) {
        cell.m_nColor = item.Value;
    } else {
        const auto [row, col] = Board().CellOf(cell.m_nIndex);
        // Specials, bombs and sacks get their colour from the rules too, as does an element whose
        // value is no match colour.
        cell.m_nColor = Rules().CaculateDropElementType(row, col);
    }
    if (cell.m_nSlotBlockType == BlockType::TimeBomb)
        cell.m_nCounter = State().m_nBombStartCount;
}

Sprite& DropView::CreateEnteringSprite(const ElementMoveData& move)
{
    BlankDes& cell = Cell(move.m_nTargetCell);
    WriteEnteringElement(cell, move.m_GenerateType);

    // A new element's route needs at least two cells: its start above the board and the cell where
    // it enters. From row -2 into row 0, the sprite begins two rows above the entry cell.
    const BlankIndexDes entry = move.m_vecRoute[1];
    Sprite& sprite = Layer()
                         .Add<Sprite>()
                         .At(Above(entry, entry.m_nRow - move.m_vecRoute.front().m_nRow))
                         .Scaled(GetResScale())
                         .Z(GetMoveElementZOrder())
                         .Tagged(cell.m_nIndex)
                         .Hidden();
    // The sprite is dressed from the record, which therefore has to be complete by now.
    DressCell(sprite, cell);
    if (!cell.HoldsKey())
        Get<ElementSprites>().Track(sprite);
    return sprite;
}

Vec2 DropView::Above(BlankIndexDes at, int rows) const
{
    return PositionOf(Cell(at)) + Vec2(0, rows * Board().GetUpDownDis());
}

std::vector<Action> DropView::FallSteps(const ElementMoveData& move) const
{
    const CellList& route = move.m_vecRoute;
    std::vector<Action> actions;
    int step = 0;
    if (move.m_nNewElement) {
        // Covers the rows above the entry cell one at a time: from row -3 into row 0 come two
        // hidden steps, and the entry itself is step 2, already at full speed.
        for (int rows = route[1].m_nRow - route[0].m_nRow - 1; rows > 0; --rows, ++step)
            actions.push_back(FallStep(step, StepTime(step), Above(route[1], rows)));
    }

    for (std::size_t i = 1; i < route.size(); ++i, ++step) {
        const BlankDes& cell = Cell(route[i]);
        // Only the last cell uses the resting position, which depends on what the cell holds; the
        // others are passed through at their centres.
        const Vec2 to = i + 1 == route.size() ? RestPosition(cell) : PositionOf(cell);
        if (const int entrance = CheckIsFlying(route[i]); entrance != kNoCell) {
            const float timeIn = step == 0 && !move.m_nNewElement ? 0.27f : StepTime(step);
            // The element hides, sinks 80 below the centre of the entrance, reappears in position
            // 80 above this cell and drops in at half the step's time. It is shown only once it
            // has arrived.
            actions.push_back(Sequence(Hide(), FallStep(step, timeIn, PositionOf(Cell(entrance)) - kPortalReach),
                                       Place(PositionOf(cell) + kPortalReach), MoveTo(StepTime(step) / 2, to), Show()));
        } else {
            actions.push_back(FallStep(step, StepTime(step), to));
        }
        // A new element stays hidden until it has reached the entry cell.
        if (i == 1 && move.m_nNewElement)
            actions.push_back(Show());
    }
    return actions;
}

void DropView::moveOverCallBack(Sprite& sprite)
{
    // The tag is read on landing, not when the fall began, because a conveyor step may have
    // changed it meanwhile.
    BlankDes& cell = Cell(sprite.Tag());
    if (cell.m_nIndex == kNoCell)
        return;
    // An element that a break claimed on its way belongs to that break, which takes it from here.
    const bool claimed = cell.m_nStatus == CellState::Erasing;
    if (!claimed)
        cell.m_nStatus = CellState::AtRest;
    cell.m_pElementSprite = sprite;
    StopFidgeting(sprite);
    sprite.At(RestPosition(cell)).Z(GetMoveElementZOrder()).Run(ScaleTo(0.1f, GetResScale()));

    LevelState& state = State();
    // The cell is already marked AtRest, so the rules can match the landed element.
    if (!claimed && !state.m_bInAction && !state.m_bSkipPressed && Get<TargetBoard>().AreTargetsShown())
        Rules().CheckEraseAtSomeIndex(cell.m_nIndex);
    // Clearing the flag gives one sound for many landings, until it is set again.
    if (std::exchange(state.m_bDropSoundReady, false))
        PlaySound("sound/drop.mp3");
    Rules().AddDropCompleteCount();
}

void DropView::moveOverBackOverCallBack(Sprite& sprite)
{
    const BlankDes& cell = Cell(sprite.Tag());
    if (cell.HasSprite()) {
        // The moves of -8, 12 and -4 add up to zero, so the bounce ends where it began.
        cell.m_pElementSprite->Run(Sequence(MoveBy(0.1f, {0, -8}), MoveBy(0.2f, {0, 12}), MoveBy(0.1f, {0, -4})),
                                   kActionBounce);
    } else if (cell.m_nIndex != kNoCell) {
        // The landing's match check may have emptied the cell, and a sprite that no record holds
        // must not stay on the board.
        sprite.RemoveFromParent();
    }
}

int DropView::CheckIsFlying(BlankIndexDes at) const
{
    const int index = Board().IndexOf(at);
    for (const CellList* transports : {&Stage().Flys, &Stage().InFlys}) {
        for (const auto& [from, to] : *transports) {
            // The first index of a pair is the cell where the element comes out; the second,
            // returned here, is where it goes in.
            if (from == index && Cell(to).m_nIndex != kNoCell)
                return to;
        }
    }
    return kNoCell;
}

Vec2 DropView::GetIndexPosition(int row, int col) const
{
    const CellCentre first = Board().getBlankData().front();
    // Reckoned from the first cell's centre, so it also serves rows and columns off the board: row
    // -1 lies one cell height above row 0.
    return {first.x + col * Board().GetOneBlankWidth(), first.y - row * Board().GetOneBlankHigh()};
}

int DropView::CaculateBlankeDistanceToBottom(int row, int col) const
{
    // Searching from the bottom counts holes on the way: from row 2 with the lowest existing cell
    // in row 7, the distance is 5. With none below, it is 0.
    for (int lowest = Board().GetXlineNum() - 1; lowest > row; --lowest) {
        if (Cell({lowest, col}).Exists())
            return lowest - row;
    }
    return 0;
}
