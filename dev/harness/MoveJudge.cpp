/*
 * Prices each valid swap on a resting board by what it clears at once. Moves() first has
 * WeighCells fill two tables indexed by cell: hit worth, for whatever erases the cell, and side
 * worth, for what a match there does to its neighbours. SwapWorth then splits a swap into a pair
 * effect, a match or a special going off, and MatchWorth, SpecialWorth and AreaWorth add up table
 * entries. The tables fit the board only as it stood when Moves() began, so nothing that reads
 * them may run before WeighCells.
 */
#include "harness/MoveJudge.h"

#include "data/CConfigFileMgr.h"
#include "level/LevelRulesHost.h"
#include "level/board/obstacles/AroundObstacles.h"
#include "level/board/obstacles/Statues.h"
#include "level/erase/EffectRules.h"
#include "rules/GameRulesInferface.h"

#include <algorithm>
#include <set>

namespace dev {
namespace {

// What things are worth, in plain elements.
constexpr double kWantedElement = 3;
// WorthIf gives this for anything that serves an unmet target.
constexpr double kWantedBlock = 8;
// The usual worth of a block that serves no unmet target.
constexpr double kBlockInTheWay = 3;
// Added once for each key higher up in the column, so a cell beneath two keys gains 10.
constexpr double kUnderKey = 5;
constexpr double kLastTickOfBomb = 60;
constexpr double kNewSpecial = 8;
constexpr double kNewColourBall = 20;
// A flat sum, because AreaWorth is asked only for the butterfly's own area.
constexpr double kButterflyFlight = 8;
/// A special that is kept may yet be paired, or find a better place.
constexpr double kSpendingSpecial = 5;
/// Of the top row's worth, added for each row further down: low matches stir more of the board.
constexpr double kDepthShare = 0.03;

RulesContext ContextOf(LevelContext& level)
{
    CConfigFileMgr& config = *CConfigFileMgr::instance();
    return {.board = level.Board(),
            .stage = level.Stage(),
            .eraseRules = config.getRulesInfo(),
            .composeRules = config.getComposeEraseInfo(),
            .obstacles = config.getArroundInfo(),
            .controlRules = config.ControlRules,
            .clock = {}};
}

} // namespace

// m_swaps is built from m_rules by its default initialiser, so m_rules must stay declared before
// it.
MoveJudge::MoveJudge(LevelContext& level)
    : m_level(level), m_board(level.Board()), m_rules(ContextOf(level), level.Get<LevelRulesHost>())
{
}

// Visits each pair of neighbours from both ends and checks each direction by itself, so a swap may
// appear twice, once or not at all.
std::vector<Move> MoveJudge::Moves()
{
    WeighCells();
    std::vector<Move> moves;
    for (int index = 0; index < m_board.CellCount(); ++index) {
        const BlankIndexDes from = m_board.CellOf(index);
        for (const BlankIndexDes step : kFourSteps) {
            const BlankIndexDes to = from + step;
            if (m_board.OnBoard(to) && IsValid(index, m_board.IndexOf(to)))
                moves.push_back({from, to, SwapWorth(m_board.At(from), m_board.At(to))});
        }
    }
    return moves;
}

// A place that holds an element must be draggable too; an empty one only has to exist and be
// uncovered.
bool MoveJudge::IsValid(int from, int to)
{
    const BlankDes& place = m_board.getSomeBlankInfo(to);
    const bool takesDrag = place.HasSprite() ? m_swaps.IsDraggable(to) : place.Exists() && place.IsUncovered();
    return m_swaps.IsDraggable(from) && takesDrag && m_swaps.CheckTwoElementsCanChange(to, from);
}

void MoveJudge::WeighCells()
{
    m_vecHitWorth.assign(m_board.CellCount(), 0);
    m_vecSideWorth.assign(m_board.CellCount(), 0);
    for (const BlankDes& cell : m_board.getBlankInfo()) {
        if (!cell.Exists())
            continue;
        // Added, not assigned: a key visited earlier may already have put kUnderKey here.
        m_vecHitWorth[cell.m_nIndex] +=
            ElementWorth(cell) + BlockWorth(cell.m_nFixedBlockType, cell) + BlockWorth(cell.m_nSlotBlockType, cell);
        WeighSurroundings(cell);
    }
    // A block that hides part of a statue counts extra, so a StatueCover there is worth 1 + 8 = 9
    // on top of its element.
    for (const Statues::Statue& statue : m_level.Get<Statues>().Hidden()) {
        for (const int index : statue.m_vecCells) {
            if (m_board.getSomeBlankInfo(index).m_nFixedBlockType != BlockType::None)
                m_vecHitWorth[index] += kWantedBlock;
        }
    }
}

// Credits a cell's worth to the places from which it can be reached. Blocks that are like snow or
// listed among the obstacles add their worth to the side worth of up to four neighbours, so a
// match next to them earns it.
void MoveJudge::WeighSurroundings(const BlankDes& cell)
{
    const BlankIndexDes at = m_board.CellOf(cell.m_nIndex);
    for (const int type : {cell.m_nFixedBlockType, cell.m_nSlotBlockType}) {
        if (!CheckTypeIsLikeSnow(type) && !m_rules.context.obstacles.contains(type))
            continue;
        for (const BlankIndexDes step : kFourSteps) {
            if (m_board.OnBoard(at + step))
                m_vecSideWorth[m_board.IndexOf(at + step)] += BlockWorth(type, cell);
        }
    }
    // The whole column below gains, down to the edge of the board, since whatever is cleared there
    // makes room for the key.
    if (cell.HoldsKey()) {
        for (BlankIndexDes below = at + kStepDown; m_board.OnBoard(below); below = below + kStepDown)
            m_vecHitWorth[m_board.IndexOf(below)] += kUnderKey;
    }
}

// The fallback tells what the thing is worth without a target: 0 if it hardly matters, 3 for a
// block in the way, and -5 for a special better kept.
double MoveJudge::WorthIf(int targetKey, double otherwise) const
{
    return m_level.State().IsTargetUnmet(targetKey) ? kWantedBlock : otherwise;
}

// In row 5 a wanted colour is worth 1 + 0.15 + 3 = 4.15 and another 1.15. A key, or a cell without
// an element, is worth nothing.
double MoveJudge::ElementWorth(const BlankDes& cell) const
{
    if (!cell.HasSprite() || cell.HoldsKey())
        return 0;
    // A colour also counts as wanted while an obstacle that is hit by streaks still has a target
    // open for it.
    const auto chargesCrystal = [&cell](const ArroundDataDes& obstacle) {
        return obstacle.m_nHitMode == ArroundDataDes::ByStreaks &&
               std::ranges::any_of(obstacle.m_vecTargets, [&cell](const TargetDatainfo& target) {
                   return target.m_nMaxCount > 0 && CheckIntInArray(cell.m_nColor, target.m_vecColors);
               });
    };
    const bool wanted = IsMatchColor(cell.m_nColor) &&
                        (m_level.State().IsTargetUnmet(cell.m_nColor) ||
                         std::ranges::any_of(m_level.Get<AroundObstacles>().Obstacles(), chargesCrystal));
    return 1 + kDepthShare * m_board.CellOf(cell.m_nIndex).m_nRow + (wanted ? kWantedElement : 0);
}

double MoveJudge::BlockWorth(int type, const BlankDes& cell) const
{
    using namespace BlockType;
    switch (type) {
    case None:
    case Key:
    case CrystalTable: return 0;
    case StatueCover:
    case DoubleStatueCover: return 1;
    case Ice:
    case DoubleIce: return WorthIf(TargetKey::Ice, 0);
    case Fruit: return WorthIf(TargetKey::Fruit, kBlockInTheWay);
    case Stone: return WorthIf(TargetKey::Stone, kBlockInTheWay);
    case Diamond:
    case Diamond2:
    case Diamond3: return WorthIf(TargetKey::Diamond, kBlockInTheWay);
    case Birdhouse: return WorthIf(TargetKey::Bird, 0);
    case MoveBean:
    case TimeBean: return kWantedBlock;
    // Urgency grows as the counter runs down: 3 + 60 / 10 = 9 at ten, 18 at four and 63 at one.
    // The lower bound of 1 keeps the division defined at zero.
    case TimeBomb: return kBlockInTheWay + kLastTickOfBomb / std::max(cell.m_nCounter, 1);
    default: return kBlockInTheWay;
    }
}

// Pairs that combine are priced as one effect. In other swaps each element is priced at the place
// it moves to and the two sums are added, so a swap that matches at both ends earns both.
double MoveJudge::SwapWorth(const BlankDes& from, const BlankDes& to)
{
    const auto mixes = [](const BlankDes& cell) {
        return IsBomb(cell.m_nSpecialKind) || cell.m_nSpecialKind == SpecialKind::Line;
    };
    if (mixes(from) && mixes(to)) {
        const int effect = EffectOfPair(from.m_nSpecialKind, to.m_nSpecialKind, m_rules.context.composeRules);
        // A line lends the effect its direction; of two lines, the one being dragged does.
        const int direction = (from.m_nSpecialKind == SpecialKind::Line ? from : to).m_nDirection;
        return AreaWorth(SpecialKind::Plain, direction, effect, to);
    }
    if (from.m_nSpecialKind == SpecialKind::ColorBall && to.m_nSpecialKind == SpecialKind::ColorBall)
        return AreaWorth(SpecialKind::Plain, LineDirection::Column, EraseSequence::BoardWave, to);

    const auto worthOf = [this](const BlankDes& mover, const BlankDes& place) {
        return mover.IsSpecial() ? SpecialWorth(mover, place) : MatchWorth(mover, place);
    };
    return worthOf(from, to) + worthOf(to, from);
}

// The board is not swapped for this: the shape is laid around the place while the mover still lies
// in its old cell. Beside a colour ball the mover earns nothing, as the ball's own worth covers
// the swap.
double MoveJudge::MatchWorth(const BlankDes& mover, const BlankDes& place)
{
    if (!mover.HasSprite() || !IsMatchColor(mover.m_nColor) || mover.HoldsKey() ||
        place.m_nSpecialKind == SpecialKind::ColorBall)
        return 0;
    // The mover's old cell must not join, because the mover will have left it.
    const auto joins = [&mover](const BlankDes& cell, int index) {
        return cell.m_nColor == mover.m_nColor && index != mover.m_nIndex && cell.Exists() && cell.IsAtRest() &&
               !cell.HoldsKey() && RulesPart::CheckSomeBlankElementCanSee(cell);
    };
    const BlankIndexDes anchor = m_board.CellOf(place.m_nIndex);
    // The first shape that fits decides, so the order of Shapes() is the order of precedence.
    for (const MatchShape& shape : m_rules.rules.Shapes()) {
        const CellList* placement = FindPlacement(m_board, anchor, shape, joins);
        if (!placement)
            continue;
        // The anchor has been weighed with the element that is about to leave it.
        const auto carried = [this](const BlankDes& cell) {
            return ElementWorth(cell) + BlockWorth(cell.m_nSlotBlockType, cell);
        };
        // Swaps the leaving element's share for the mover's, slot block included. In the top row,
        // with a mover worth 4, a leaving element worth 1 and two partners worth 4 each, this
        // starts at 3 and the cells add 1 + 4 + 4, making 12.
        double worth = carried(mover) - carried(place);
        for (const BlankIndexDes at : PlacedCells(anchor, *placement))
            worth += m_vecHitWorth[m_board.IndexOf(at)] + m_vecSideWorth[m_board.IndexOf(at)];
        // A match that makes a special earns 8, or 20 for a colour ball, and 8 more if that
        // special is itself an unmet target.
        if (shape.type != SpecialKind::Plain) {
            worth += shape.type == SpecialKind::ColorBall ? kNewColourBall : kNewSpecial;
            worth += WorthIf(SpecialTargetKey(shape.type), 0);
        }
        return worth;
    }
    return 0;
}

// Starts at -5 for using the special up, or at 8 if its kind is an unmet target. A line whose
// blast reaches cells worth 9 in all thus comes to 4.
double MoveJudge::SpecialWorth(const BlankDes& special, const BlankDes& place)
{
    const int kind = special.m_nSpecialKind;
    double worth = WorthIf(SpecialTargetKey(kind), -kSpendingSpecial);
    if (kind != SpecialKind::ColorBall) {
        // A double bomb counts its area twice.
        const double blasts = kind == SpecialKind::DoubleBomb ? 2 : 1;
        const double flight = kind == SpecialKind::Butterfly ? kButterflyFlight : 0;
        return worth + flight + blasts * AreaWorth(kind, special.m_nDirection, EraseSequence::OwnArea, place);
    }
    // The other special is priced by its own half of SwapWorth, and the ball adds neither gain nor
    // cost.
    if (place.IsSpecial())
        return 0;
    for (const BlankDes& cell : m_board.getBlankInfo()) {
        if (cell.Exists() && cell.HasSprite() && cell.m_nColor == place.m_nColor)
            worth += m_vecHitWorth[cell.m_nIndex] + m_vecSideWorth[cell.m_nIndex];
    }
    return worth;
}

// Asks the rules which cells the effect would reach and adds their hit worth. Side worth stays
// out, as only matches and colour balls are credited with neighbours.
double MoveJudge::AreaWorth(int kind, int direction, int effect, const BlankDes& place)
{
    const auto [row, col] = m_board.CellOf(place.m_nIndex);
    CellGroups waves;
    m_level.Rules().GetSpecialEraseActionSeq(kind, row, col, direction, waves, SpecialKind::Plain, -1, effect);
    // Waves may overlap; the set counts each cell once.
    std::set<BlankIndexDes> reached;
    for (const CellList& wave : waves)
        reached.insert(wave.begin(), wave.end());
    double worth = 0;
    for (const BlankIndexDes at : reached)
        worth += m_board.OnBoard(at) ? m_vecHitWorth[m_board.IndexOf(at)] : 0;
    return worth;
}

} // namespace dev
