/*
 * Finds groups of one colour, sets their cells to `Erasing`, writes at most one special per group
 * into the board and passes the groups to the host. The searches record through `EraseElements`
 * into `m_vecEraseGroups` and `m_mapAroundHitCells`, and `DoEraseElementNow` empties both into the
 * host. `CheckErase` and `CheckEraseAtSomeIndex` hand over by themselves; after
 * `CheckAllEraseInfo` or `SearchSomeBoxEraseInfo` the caller has to. Cells change as soon as a
 * group is recorded, so the order in which shapes and anchors are tried decides which match gets a
 * cell.
 */
#include "rules/Matcher.h"

#include <algorithm>
#include <utility>

namespace {

bool IsShowing(const BlankDes& cell, int color)
{
    return cell.m_nColor == color && cell.Exists() && !cell.HoldsKey() && RulesPart::CheckSomeBlankElementCanSee(cell);
}

bool IsRestingOrMoving(const BlankDes& cell)
{
    return cell.IsAtRest() || cell.m_nStatus == CellState::Moving;
}

bool CanAnchor(const BlankDes& cell)
{
    return IsMatchColor(cell.m_nColor) && !cell.HoldsKey() && !HasTrait(cell.m_nFixedBlockType, BlockTrait::Solid);
}

/// The special is made on the anchor, and must not swallow a time bomb or a sack.
bool MayAnchorShape(const BlankDes& cell, const MatchShape& shape)
{
    return shape.type == SpecialKind::Plain ||
           (cell.m_nSlotBlockType != BlockType::TimeBomb && cell.m_nSlotBlockType != BlockType::LuckySack);
}

/// Without outcomes a sack outlasts its match, so a run of such sacks alone would be found again for ever.
bool IsSealedSack(const BlankDes& cell, const StageInfo& stage)
{
    return cell.m_nSlotBlockType == BlockType::LuckySack && stage.LuckyGenerate.empty();
}

bool TakesSideHit(const BlankDes& cell)
{
    // A snow-like fixed block takes the hit whatever its type; in the slot, `Stone` is excepted.
    return CheckTypeIsLikeSnow(cell.m_nFixedBlockType) ||
           (CheckTypeIsLikeSnow(cell.m_nSlotBlockType) && cell.m_nSlotBlockType != BlockType::Stone);
}

int SpecialMadeBy(int ruleType, std::size_t cells)
{
    // Butterfly and Plain keep their kind at any size, the other kinds follow the size of the
    // widened group: a Line rule with 5 cells gives a SquareBomb, with 6 a TriangleBomb.
    if (ruleType == SpecialKind::Butterfly || ruleType == SpecialKind::Plain || cells <= 3)
        return ruleType;
    if (cells == 4)
        return SpecialKind::Line;
    return cells == 5 ? SpecialKind::SquareBomb : SpecialKind::TriangleBomb;
}

/// The two outermost cells of every row (or column) that holds several of the cells, in ascending order.
std::vector<std::pair<BlankIndexDes, BlankIndexDes>> LineEnds(CellList cells, int BlankIndexDes::*line)
{
    // Sorts the parameter's own copy: the caller's group must keep its first cell in front,
    // because `EraseElements` tries to put the special there first.
    std::ranges::sort(cells, {}, [line](BlankIndexDes cell) { return std::pair{cell.*line, cell}; });
    std::vector<std::pair<BlankIndexDes, BlankIndexDes>> ends;
    for (auto first = cells.begin(); first != cells.end();) {
        const auto next = std::ranges::upper_bound(first, cells.end(), (*first).*line, {}, line);
        // `next` is the first cell of the following line. By row, the cells (0,1), (0,2), (0,3)
        // and (1,2) give the one pair (0,1) and (0,3); row 1 holds a single cell and gives none.
        if (next - first > 1)
            ends.emplace_back(*first, *(next - 1));
        first = next;
    }
    return ends;
}

} // namespace

void Matcher::CheckErase()
{
    if (m_Round.m_bCheckEraseDone)
        return;
    MatchAt({m_Round.m_nTouchRow, m_Round.m_nTouchCol}, Falling::BreaksMatch);
    MatchAt({m_Round.m_nMoveToRow, m_Round.m_nMoveToCol}, Falling::BreaksMatch);
    // Set before the hand-over, because the host may call back into the rules and a nested call
    // must return at once.
    m_Round.m_bCheckEraseDone = true;
    DoEraseElementNow();
}

void Matcher::CheckEraseAtSomeIndex(int index)
{
    // `MatchAt` is also true when nothing matched; `EraseElement` then drops the empty list.
    if (Cell(index).m_nColor >= ElementColor::First && MatchAt(m_Board.CellOf(index), Falling::DelaysMatch))
        DoEraseElementNow();
}

/// Records the first shape that fits. False when the match has to wait for a falling element and nothing has been
/// recorded.
bool Matcher::MatchAt(BlankIndexDes anchor, Falling falling)
{
    const int color = Cell(anchor).m_nColor;
    if (!IsMatchColor(color))
        return true;
    const bool waits = falling == Falling::DelaysMatch;
    const auto free = [=](const BlankDes& cell) { return waits ? IsRestingOrMoving(cell) : cell.IsAtRest(); };
    // A swapped element that a blast has claimed meanwhile is its break's, as its fellows would be.
    if (!free(Cell(anchor)))
        return true;
    // A special points along the last swap, even when a fall made the match: a swap from (3,2) to
    // (3,3) stays in row 3 and gives `Row`.
    const int direction = m_Round.m_nMoveToRow == m_Round.m_nTouchRow ? LineDirection::Row : LineDirection::Column;
    const auto joins = [=](const BlankDes& cell, int) { return IsShowing(cell, color) && free(cell); };
    const auto isMoving = [this](BlankIndexDes cell) { return Cell(cell).m_nStatus == CellState::Moving; };

    bool matched = false;
    // Shapes are tried in table order, and the first one that matches ends the search, so the
    // order of the table is a priority.
    for (const MatchShape& shape : m_Rules.Shapes()) {
        for (const CellList& placement : shape.placements) {
            if (!PlacementFits(m_Board, anchor, placement, joins))
                continue;
            CellList group = PlacedCells(anchor, placement);
            // The first cell is skipped, so that its own `Moving` state never delays the match.
            bool movingFound = std::any_of(group.begin() + 1, group.end(), isMoving);
            // Under `BreaksMatch` the flag may come back true as well, but it is not read: moving
            // cells are merely left out of the group.
            CheckMoreElementInErase(group, movingFound);
            // What this shape has matched already is recorded, its special's record too, and goes now: the rest waits.
            if (waits && movingFound) {
                if (matched)
                    break;
                return false;
            }
            EraseElements(shape.type, group, direction);
            matched = true;
        }
        if (matched)
            break;
    }
    return true;
}

// Writes cells and lists but does not call `DoEraseElementNow`, so the count includes groups left
// from earlier searches.
int Matcher::CheckAllEraseInfo()
{
    const auto anchors = [this](const BlankDes& cell, int = 0) {
        return cell.m_nExist == CellExist::Open && cell.IsAtRest() && CanAnchor(cell) && !IsSealedSack(cell, m_Stage);
    };
    const CellList candidates = CellsWhere(anchors);
    // Shapes form the outer loop, so an earlier shape anywhere on the board takes its cells before
    // a later shape is tried. The candidates are listed once and may have been taken since, hence
    // the second test of each anchor.
    for (const MatchShape& shape : m_Rules.Shapes()) {
        for (const BlankIndexDes anchor : candidates) {
            // A slimed cell stays at rest when it is matched, so its state alone does not tell that it is taken.
            const int index = m_Board.IndexOf(anchor);
            if (anchors(Cell(index)) && MayAnchorShape(Cell(index), shape) && !CheckElementInNeedEraseArray(index))
                CollectAt(anchor, shape);
        }
    }
    return static_cast<int>(m_vecEraseGroups.size());
}

// Cells of waiting groups may complete the shape but are not recorded again. The new group then
// holds just the added cells and is erased as Plain, so that a crossing match does not earn a
// second special.
void Matcher::CollectAt(BlankIndexDes anchor, const MatchShape& shape)
{
    const int color = Cell(anchor).m_nColor;
    bool overlaps = false;
    const auto joins = [&](const BlankDes& cell, int index) {
        if (!IsShowing(cell, color) || !cell.HasSprite())
            return false;
        const bool recorded = CheckElementInNeedEraseArray(index);
        overlaps = overlaps || recorded;
        return recorded || cell.IsAtRest();
    };
    const CellList* placement = FindPlacement(m_Board, anchor, shape, joins);
    if (!placement)
        return;
    CellList group = PlacedCells(anchor, *placement);
    // The anchor itself is not recorded yet, as `CheckAllEraseInfo` has tested, so it stays in the
    // group and gives the widening its colour.
    std::erase_if(group, [this](BlankIndexDes cell) { return CheckElementInNeedEraseArray(m_Board.IndexOf(cell)); });
    bool movingFound = false;
    CheckMoreElementInErase(group, movingFound);
    // The fall that brings the rest of the run would cancel the break of the element it carries; the run is matched
    // whole once it has landed.
    if (movingFound)
        return;
    EraseElements(overlaps ? SpecialKind::Plain : shape.type, group, shape.direction);
}

// Takes the placement as it is, without widening it, and accepts cells that are already `Erasing`,
// so one cell can end up in two groups.
void Matcher::SearchSomeBoxEraseInfo(int row, int col)
{
    const BlankIndexDes anchor{row, col};
    const BlankDes& examined = Cell(anchor);
    if (!m_Board.OnBoard(anchor) || !CanAnchor(examined))
        return;
    const auto joins = [&](const BlankDes& cell, int) {
        return cell.m_nColor == examined.m_nColor && cell.Exists() && cell.HasSprite() &&
               (cell.IsAtRest() || cell.m_nStatus == CellState::Erasing);
    };
    for (const MatchShape& shape : m_Rules.Shapes()) {
        if (const CellList* placement = FindPlacement(m_Board, anchor, shape, joins)) {
            if (MayAnchorShape(examined, shape))
                EraseElements(shape.type, PlacedCells(anchor, *placement), shape.direction);
            // The first shape that fits ends the search even if the anchor's time bomb or sack
            // forbids it; no later shape is tried instead.
            return;
        }
    }
}

// Follows the tests of `CheckAllEraseInfo` without writing anything, so a reshuffle can call it
// for each arrangement. Before sprites exist, the tests for sprites, visibility, sealed sacks and
// protected anchors are left out.
bool Matcher::HasReadyMatch(bool beforeSprites) const
{
    const auto isOpen = [this](const BlankDes& cell) {
        return cell.Exists() && cell.IsAtRest() && !HasTrait(cell.m_nFixedBlockType, BlockTrait::Solid) &&
               !IsObstacle(cell.m_nFixedBlockType);
    };
    for (int index = 0; index < m_Board.CellCount(); ++index) {
        const BlankDes& examined = Cell(index);
        if (!CanAnchor(examined) || !isOpen(examined) || examined.m_nSlotBlockType == BlockType::Fruit)
            continue;
        if (!beforeSprites && IsSealedSack(examined, m_Stage))
            continue;
        const int color = examined.m_nColor;
        const auto joins = [&](const BlankDes& cell, int) {
            return cell.m_nColor == color && isOpen(cell) &&
                   (beforeSprites || (IsShowing(cell, color) && cell.HasSprite()));
        };
        const BlankIndexDes anchor = m_Board.CellOf(index);
        for (const MatchShape& shape : m_Rules.Shapes()) {
            if ((beforeSprites || MayAnchorShape(examined, shape)) && FindPlacement(m_Board, anchor, shape, joins))
                return true;
        }
    }
    return false;
}

// Needed beside the cell's state, because `EraseElements` leaves slimed cells at rest. It knows
// only groups that have not been handed over.
bool Matcher::CheckElementInNeedEraseArray(int index) const
{
    return std::ranges::any_of(m_vecEraseGroups, [&](const CellList& group) {
        return std::ranges::any_of(group, [&](BlankIndexDes cell) { return m_Board.IndexOf(cell) == index; });
    });
}

/// Widens the group along each of its lines to the whole run of its colour.
void Matcher::CheckMoreElementInErase(CellList& group, bool& movingFound) const
{
    // Both lists of ends are taken before the group grows, so a cell added along a row does not
    // start a column run of its own.
    const auto rows = LineEnds(group, &BlankIndexDes::m_nRow);
    const auto columns = LineEnds(group, &BlankIndexDes::m_nCol);
    for (const auto& [left, right] : rows) {
        ExtendLine(group, left, kStepLeft, movingFound);
        ExtendLine(group, right, kStepRight, movingFound);
    }
    for (const auto& [top, bottom] : columns) {
        ExtendLine(group, top, kStepUp, movingFound);
        ExtendLine(group, bottom, kStepDown, movingFound);
    }
}

void Matcher::ExtendLine(CellList& group, BlankIndexDes end, BlankIndexDes step, bool& movingFound) const
{
    const int color = Cell(group.front()).m_nColor;
    // A moving cell of the colour does not end the walk: it raises the flag and stays out of the
    // group. The first cell that fails either test ends it.
    for (BlankIndexDes at = end + step; IsShowing(Cell(at), color) && IsRestingOrMoving(Cell(at)); at = at + step) {
        if (Cell(at).IsAtRest())
            group.push_back(at);
        else
            movingFound = true;
    }
}

void Matcher::EraseElements(int type, const CellList& group, int direction)
{
    m_vecEraseGroups.push_back(group);
    int special = SpecialMadeBy(type, group.size());
    for (const BlankIndexDes at : group) {
        const int index = m_Board.IndexOf(at);
        if (Cell(index).IsUncovered()) {
            // The match takes the slime instead of the element: the cell keeps its state, hits no
            // neighbours and cannot receive the special, which passes to the next cell.
            if (HasSlime(index))
                continue;
            MarkSideHits(at);
        }
        // An existing special is erased, not overwritten, so the new one goes to a later cell. If
        // the first of four cells is special, the second becomes the Line and the other two are
        // erased.
        if (special == SpecialKind::Plain || Cell(index).IsSpecial()) {
            EraseSomeBlankElementData(index);
            continue;
        }
        GenerateSpecialElementData(special, index, direction);
        m_Host.GenerateSpecialElement(special, at.m_nRow, at.m_nCol, direction);
        special = SpecialKind::Plain;
    }
}

void Matcher::MarkSideHits(BlankIndexDes cell)
{
    for (const BlankIndexDes step : kFourSteps) {
        const BlankDes& neighbour = Cell(cell + step);
        // Keyed by cell, so a neighbour that touches two matched cells still gets one entry.
        if (neighbour.m_nStatus != CellState::Erasing && TakesSideHit(neighbour) && m_Board.OnBoard(cell + step))
            m_mapAroundHitCells.try_emplace(m_Board.IndexOf(cell + step), 0);
    }
}

void Matcher::GenerateSpecialElementData(int kind, int index, int direction)
{
    BlankDes& cell = Cell(index);
    cell.m_nSlotBlockType = BlockType::None;
    cell.m_nSpecialKind = kind;
    cell.m_nDirection = direction;
    cell.m_nStatus = CellState::AtRest;
    // Leaving the colour of the run keeps later searches in the same pass from matching the new
    // special with its old neighbours.
    cell.m_nColor = UnmatchableColor();
}

void Matcher::DoEraseElementNow()
{
    // The level may start another search from inside the call, so the lists leave first.
    CellGroups groups = std::exchange(m_vecEraseGroups, {});
    SideHits hits = std::exchange(m_mapAroundHitCells, {});
    EraseElement(groups, hits);
}

void Matcher::EraseElement(CellGroups& groups, SideHits& hits)
{
    // Without a group the host is not called at all.
    if (!groups.empty())
        m_Host.EraseSomeElements(groups, hits);
}
