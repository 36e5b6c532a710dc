/*
 * Works out the cells that a fired special or a combined pair reaches, as a list of waves.
 * GetSpecialEraseActionSeq picks a shape by type, and the helpers append their waves to the
 * caller's sequence without clearing it. Line shapes are built from AddLine, blasts and
 * combination rules from rings of offsets moved to the centre. Firing a colour ball is different
 * in that it also rewrites colours and kinds on the board while it collects its cells.
 */
#include "rules/SpecialSequences.h"

#include "rules/BombCircles.h"
#include "rules/GameRulesInferface.h"
#include "rules/RandomPicks.h"

namespace {

// Marks a missing neighbour line. No cell on the board has negative indices, so it cannot be
// mistaken for a real one.
constexpr BlankIndexDes kNowhere{-1, -1};

// Takes the offsets by value, since it shifts them in place and then moves the waves out. With the
// centre at (4, 3), the offset (-1, 2) becomes (3, 5). Unlike AddLine and AddSquare, it does not
// test the cells against the board.
void AddAround(CellGroups& sequence, BlankIndexDes centre, CellGroups offsets)
{
    for (CellList& wave : offsets) {
        for (BlankIndexDes& cell : wave)
            cell = cell + centre;
        sequence.push_back(std::move(wave));
    }
}

} // namespace

void SpecialSequences::GetSpecialEraseActionSeq(int kind, BlankIndexDes centre, int direction, CellGroups& sequence,
                                                int otherKind, int color, int type)
{
    // The kind matters only for OwnArea; for the other types the caller has already settled what
    // the pair makes, and only the type, centre and direction count.
    switch (type) {
    case EraseSequence::OwnArea:
        if (kind == SpecialKind::ColorBall)
            sequence.push_back(FireColorBall(centre, otherKind, color));
        else if (kind == SpecialKind::Line)
            AddLine(sequence, centre, direction);
        else
            AddAround(sequence, centre, m_Rules.BlastArea(kind));
        break;
    case EraseSequence::WideCross:
        AddBand(sequence, centre, direction);
        // The second band crosses the first, which holds only while the Row and Column values are
        // each other's negatives.
        AddBand(sequence, centre, -direction);
        break;
    case EraseSequence::Square: AddSquare(sequence, centre); break;
    case EraseSequence::Cross:
        AddLine(sequence, centre, LineDirection::Column);
        AddLine(sequence, centre, LineDirection::Row);
        break;
    case EraseSequence::Band: AddBand(sequence, centre, direction); break;
    default:
        CellGroups rings;
        // The remaining types are looked up as rings of offsets. A type without a rule leaves the
        // list empty, so nothing is added to the sequence.
        GenerateBombCircleArray(rings, type, /*merged=*/false);
        AddAround(sequence, centre, std::move(rings));
    }
}

void SpecialSequences::GetSpecialItems(CellList& out) const
{
    // Only open cells with an uncovered special at rest qualify. They are added behind whatever
    // the caller's list already holds.
    const CellList specials = CellsWhere([](const BlankDes& cell, int) {
        return cell.m_nExist == CellExist::Open && cell.IsAtRest() && cell.IsSpecial() && cell.IsUncovered();
    });
    out.insert(out.end(), specials.begin(), specials.end());
}

/// The ball becomes a plain element of the colour that it erases, and comes last.
CellList SpecialSequences::FireColorBall(BlankIndexDes ball, int otherKind, int color)
{
    BlankDes& cell = Cell(ball);
    cell.m_nSpecialKind = SpecialKind::Plain;
    // A colour outside 0 to Last, such as -1, means that no partner gave one, and the ball then
    // chooses for itself.
    const bool colorGiven = color >= 0 && color <= ElementColor::Last;
    CellList wave = colorGiven ? InfectColor(cell, otherKind, color) : TakeRandomColor(cell);
    // The ball has just taken the wave's colour, so the search can find it too. Removing it before
    // the push keeps it in the wave exactly once, at the end.
    std::erase(wave, ball);
    wave.push_back(ball);
    return wave;
}

/// Left to itself, a ball prefers the colours of cells that have a fixed layer.
CellList SpecialSequences::TakeRandomColor(BlankDes& ball)
{
    int color = RandomLevelColor();
    std::vector<int> covered;
    m_Board.AcquireCurrentSeq(covered);
    // The random level colour is only the fallback. When the board reports colours in covered, one
    // of those replaces it.
    if (!covered.empty())
        color = RandomEntry(covered);
    // The ball takes the colour in its record before the search below, which therefore sees it
    // like any other cell of that colour.
    ball.m_nColor = color;
    return CellsWhere([color](const BlankDes& cell, int) { return cell.IsAtRest() && cell.m_nColor == color; });
}

/// Gives the partner's kind to the plain elements of the colour. A second ball takes the whole board instead.
CellList SpecialSequences::InfectColor(BlankDes& ball, int otherKind, int color)
{
    ball.m_nColor = color;
    // A double bomb spreads as square bombs; other kinds spread unchanged.
    const int newKind = otherKind == SpecialKind::DoubleBomb ? SpecialKind::SquareBomb : otherKind;
    CellList wave;
    for (int index = 0; index < m_Board.CellCount(); ++index) {
        BlankDes& cell = Cell(index);
        // With two balls, neither colour nor rest is tested: each record becomes plain, so
        // specials lose their kind before the wave is erased. This branch must stay ahead of the
        // colour test, which would skip most of the board.
        if (otherKind == SpecialKind::ColorBall) {
            cell.m_nSpecialKind = SpecialKind::Plain;
        } else if (!cell.IsAtRest() || cell.m_nColor != color) {
            continue;
        } else if (!cell.IsSpecial()) {
            // Only plain elements are changed. A special of the same colour keeps its kind and
            // direction but still joins the wave below.
            cell.m_nSpecialKind = newKind;
            cell.m_nDirection = RandomIndex(2) == 1 ? LineDirection::Row : LineDirection::Column;
        }
        if (cell.m_nExist == CellExist::Open)
            wave.push_back(m_Board.CellOf(index));
    }
    return wave;
}

/// Two waves that both begin at the start: down or right, then up or left.
void SpecialSequences::AddLine(CellGroups& sequence, BlankIndexDes start, int direction) const
{
    // The end cell is included, because the loop stops one step past it. On a board of nine rows,
    // a column line from row 3 gives the waves 3 to 8 and 3 to 0. The start is thus in both waves,
    // and a start at the edge makes one of them a single cell.
    const auto addHalf = [&](BlankIndexDes step, BlankIndexDes end) {
        CellList& half = sequence.emplace_back();
        for (BlankIndexDes at = start; m_Board.OnBoard(at) && at != end + step; at = at + step)
            half.push_back(at);
    };
    BlankIndexDes first;
    BlankIndexDes last;
    FindFirstAndLastElement(first, last, start.m_nRow, start.m_nCol, direction);
    // Any direction other than Column is treated as a row here, in step with
    // FindFirstAndLastElement.
    const bool column = direction == LineDirection::Column;
    addHalf(column ? kStepDown : kStepRight, last);
    addHalf(column ? kStepUp : kStepLeft, first);
}

void SpecialSequences::AddBand(CellGroups& sequence, BlankIndexDes centre, int direction) const
{
    // Both must start as kNowhere, since FindPreNextElement leaves them untouched when the
    // direction is neither Row nor Column.
    BlankIndexDes prev = kNowhere;
    BlankIndexDes next = kNowhere;
    FindPreNextElement(centre.m_nRow, centre.m_nCol, direction, prev, next);
    // Each line that exists adds two waves. For a row band centred on row 0 there is no line
    // above, so four waves are added instead of six.
    for (const BlankIndexDes start : {prev, centre, next}) {
        if (start != kNowhere)
            AddLine(sequence, start, direction);
    }
}

/// Five rows of five, in snake order.
void SpecialSequences::AddSquare(CellGroups& sequence, BlankIndexDes centre) const
{
    constexpr int kReach = 2;
    for (int row = -kReach; row <= kReach; ++row) {
        CellList& wave = sequence.emplace_back();
        for (int col = -kReach; col <= kReach; ++col) {
            // Even offsets run from -2 to 2 and odd ones from 2 to -2, so each row begins on the
            // side where the last one ended. The test also works above the centre, as -1 % 2 is -1
            // and not 0.
            const BlankIndexDes at = centre + BlankIndexDes{row, row % 2 == 0 ? col : -col};
            // Cells beyond the edge are left out but their wave stays, so the square adds five
            // waves even in a corner, some of them possibly empty.
            if (m_Board.OnBoard(at))
                wave.push_back(at);
        }
    }
}

/// Appends the rings of offsets of the board wave or of a combination rule.
void SpecialSequences::GenerateBombCircleArray(CellGroups& area, int type, bool merged) const
{
    // Offsets are relative to the centre, and the caller shifts them. The merged flag affects the
    // board wave only; a combination rule gives one ring for each of its actions, in the rule's
    // order.
    if (type == EraseSequence::BoardWave) {
        const CellGroups& rings = BoardWaveRings(merged);
        area.insert(area.end(), rings.begin(), rings.end());
    } else if (const auto rule = m_Context.composeRules.find(type); rule != m_Context.composeRules.end()) {
        for (const auto& action : rule->second.Actions) {
            CellList& ring = area.emplace_back();
            for (const auto [row, col] : action)
                ring.push_back({row, col});
        }
    }
}

/// The cells on either side of a line through this cell; `kNowhere` beyond the board.
void SpecialSequences::FindPreNextElement(int row, int col, int direction, BlankIndexDes& prev,
                                          BlankIndexDes& next) const
{
    if (direction != LineDirection::Row && direction != LineDirection::Column)
        return;
    const BlankIndexDes cell{row, col};
    // The neighbours of a row lie above and below it, those of a column to its left and right. For
    // cell (0, 4) and Row, prev is kNowhere and next is (1, 4).
    const BlankIndexDes across = direction == LineDirection::Row ? kStepDown : kStepRight;
    prev = m_Board.OnBoard(cell - across) ? cell - across : kNowhere;
    next = m_Board.OnBoard(cell + across) ? cell + across : kNowhere;
}

void SpecialSequences::FindFirstAndLastElement(BlankIndexDes& first, BlankIndexDes& last, int row, int col,
                                               int direction) const
{
    const bool column = direction == LineDirection::Column;
    first = column ? BlankIndexDes{0, col} : BlankIndexDes{row, 0};
    // GetXlineNum counts the rows and GetYLineNum the columns. With 9 and 8 of them, a column line
    // ends in row 8 and a row line in column 7.
    last = column ? BlankIndexDes{m_Board.GetXlineNum() - 1, col} : BlankIndexDes{row, m_Board.GetYLineNum() - 1};
}
