/*
 * Runs the snail-cats' turn: those with a free way climb one row, then new ones are born on the
 * stage's listed cells. The climb comes first, so newborns stay put for this turn and the cells it
 * frees can be used. SnailCatBirths sets the number, and whatever finds no suitable cell is handed
 * back to it as owed. HandleButterFlyErase supplies the erased count that non-periodic rules build
 * on.
 */
#include "level/board/obstacles/SnailCats.h"

#include "level/LevelNodes.h"
#include "level/board/ElementLook.h"
#include "rules/GameRulesInferface.h"
#include "rules/RandomPicks.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kClimbTime = 0.2f;

/// A birth takes an empty cell or a coloured piece, but no other snail-cat, key, fruit or special.
bool CanBeBornIn(const BlankDes& cell)
{
    if (!cell.Exists() || !cell.IsUncovered())
        return false;
    // An empty cell marked as moving is refused too.
    if (!cell.HasSprite())
        return cell.m_nStatus != CellState::Moving;
    return cell.IsAtRest() && cell.m_nSlotBlockType != BlockType::SnailCat && !cell.IsSpecial() &&
           IsMatchColor(cell.m_nColor);
}

} // namespace

void SnailCats::HandleButterFly()
{
    // A stage without birth cells skips the climb as well.
    if (State().m_bGameOver || Stage().ButterFlys.empty())
        return;
    DoButterFlyUpFly();
    const int wanted =
        m_Births.CheckGenerateButterFly(Stage().ButterFlysRule, State().m_nUsedStep, FindBlankNumberHaveSomeType());
    // If 3 are wanted and only 1 finds a cell, 2 are added to the debt, on top of what the board's
    // limit already held back.
    m_Births.m_nPendingSnailCats += wanted - GenerateButterFly(wanted);
}

int SnailCats::FindBlankNumberHaveSomeType() const
{
    return static_cast<int>(std::ranges::count_if(
        Board().getBlankInfo(), [](const BlankDes& cell) { return cell.HasBlock(BlockType::SnailCat); }));
}

void SnailCats::DoButterFlyUpFly()
{
    // From the top down, so that none climbs twice.
    for (int index = 0; index < Board().CellCount(); ++index) {
        BlankDes& cell = Cell(index);
        // Indices run row by row, so one row's length less is the cell above: with 9 to a row,
        // cell 20 looks at 11.
        BlankDes& above = Cell(index - Board().GetYLineNum());
        if (CanClimb(cell, above))
            Climb(cell, above);
    }
}

bool SnailCats::CanClimb(const BlankDes& cell, const BlankDes& above) const
{
    if (!cell.Exists() || cell.m_nSlotBlockType != BlockType::SnailCat || !cell.HasSprite())
        return false;
    // A round can end just as a new match has been found; what falls, breaks or is awaited must not be carried off.
    const bool isStill = cell.IsAtRest() && (above.IsAtRest() || above.m_nStatus == CellState::Empty);
    return isStill && !Board().CheckIfDropPoint(cell.m_nIndex) && above.Exists() && above.IsUncovered() &&
           Rules().GetDataFlag(DataQuery::WallBetween, cell.m_nIndex, above.m_nIndex) != 1;
}

void SnailCats::Climb(BlankDes& cell, BlankDes& above)
{
    // Data and sprite are exchanged separately and must stay paired, or a cell would show another
    // element's picture.
    cell.SwapElementData(above);
    std::swap(cell.m_pElementSprite, above.m_pElementSprite);
    Arrive(above, cell);
    // A piece from above slides down into the freed cell. If there was none, the cell must be
    // vacated, since Arrive needs a sprite.
    if (cell.HasSprite())
        Arrive(cell, above);
    else
        cell.Vacate();
}

/// Unlike a swap, a climb takes no lock and is no move: its end only brings the cell to rest.
void SnailCats::Arrive(BlankDes& cell, const BlankDes& from)
{
    cell.m_nStatus = CellState::Swapping;
    Sprite& sprite = *cell.m_pElementSprite;
    // Actions left over from before would pull against the climb.
    sprite.StopAllActions();
    // The sprite already belongs to its new cell, so it is put back where it came from and moves
    // home from there.
    sprite.At(PositionOf(from))
        .Scaled(GetResScale())
        .Z(GetMoveElementZOrder())
        .Tagged(cell.m_nIndex)
        .Run(Sequence(MoveTo(kClimbTime, RestPosition(cell)), SettleHome(cell), Call([&cell] {
                          // Only the climb's own mark is cleared; a status that something else has
                          // set meanwhile stays.
                          if (cell.m_nStatus == CellState::Swapping)
                              cell.m_nStatus = CellState::AtRest;
                      })),
             kActionCarry);
}

int SnailCats::GenerateButterFly(int count)
{
    CellList candidates;
    for (const BlankIndexDes at : Stage().ButterFlys) {
        if (CanBeBornIn(Cell(at)))
            candidates.push_back(at);
    }
    CellList chosen;
    // With fewer candidates than asked for, all are taken, and the returned size tells the caller
    // of the shortfall.
    AppendSomeOrAll(std::move(candidates), count, chosen);
    GenerateButterFly(chosen);
    return static_cast<int>(chosen.size());
}

void SnailCats::GenerateButterFly(const CellList& cells)
{
    for (const BlankIndexDes at : cells) {
        BlankDes& cell = Cell(at);
        // A coloured piece passes its colour on to the snail-cat. An empty cell needs one before
        // the picture is chosen below.
        if (!cell.HasSprite()) {
            cell.m_nColor = ColorUnlikeNeighbours(at);
            cell.m_nSpecialKind = SpecialKind::Plain;
        }
        cell.m_nSlotBlockType = BlockType::SnailCat;
        cell.m_nStatus = CellState::AtRest;
        cell.m_pElementSprite.Remove();
        cell.m_pElementSprite = Layer()
                                    .Add<Sprite>(BlockPicture(BlockType::SnailCat, cell.m_nColor))
                                    .At(PositionOf(cell))
                                    .Z(GetMoveElementZOrder())
                                    .Tagged(cell.m_nIndex)
                                    .Scaled(0.01f)
                                    .Run(ScaleTo(0.5f, GetResScale()));
    }
}

// Looks up, left and right but not down. With {1, 2, 3} in play and neighbours of 1 and 3, it
// gives 2; if each colour is taken, it gives the first, so the list must not be empty.
int SnailCats::ColorUnlikeNeighbours(BlankIndexDes at) const
{
    const std::vector<int>& inPlay = Board().GetElementTypes();
    const auto unused = std::ranges::find_if(inPlay, [&](int color) {
        return std::ranges::none_of(std::array{kStepUp, kStepLeft, kStepRight}, [&](BlankIndexDes step) {
            return Cell(at + step).Exists() && Cell(at + step).m_nColor == color;
        });
    });
    return unused == inPlay.end() ? inPlay.front() : *unused;
}

void SnailCats::HandleButterFlyErase(int index)
{
    // Counted before the sprite test, so an erase without a picture still counts towards births.
    ++m_Births.m_nErasedSnailCats;
    const BlankDes& cell = Cell(index);
    if (!cell.HasSprite())
        return;
    // A separate copy swells and fades, which leaves the cell's own sprite out of the effect.
    Layer()
        .Add<Sprite>(cell.m_pElementSprite->GetPicture())
        .At(PositionOf(cell))
        .Z(100)
        .Run(Sequence(Parallel(ScaleTo(1.0f, 3.0f), FadeTo(1.0f, 200)), RemoveSelf()));
}
