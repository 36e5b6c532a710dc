/*
 * Works out which element falls where and updates the cell records at once, while the host
 * receives the move data. `Flow` lets resting keys leave first; if none does, it plans the whole
 * board and runs `Fill` on the cells in order. `Fill` gets a source from `DropPaths` and passes it
 * to `MoveElement`, `AddKey` or `AddElement`. These read the route from `m_vecPath`, so no other
 * search may come between. Queued falls and departing keys share the counter `m_nDropCount`.
 */
#include "rules/Gravity.h"

#include "rules/RandomPicks.h"

#include <ranges>

Gravity::Gravity(RulesShared& shared, const ColorControl& colors)
    : RulesPart(shared), m_Colors(colors), m_Order(shared), m_Paths(shared, m_Order)
{
}

int Gravity::Flow()
{
    // Keys are looked for only when the stage has a key target. Once some leave, nothing is filled
    // in this call, and the flagged cells are kept for the next one.
    if (std::ranges::any_of(std::views::keys(m_Stage.Target.Value), IsKeyTarget) && ReleaseKeys(Keys::Resting))
        return m_Round.m_nDropCount;

    m_Order.Build(m_vecOrder);
    m_Paths.CaculateAfterBombPath(m_vecOrder);
    // The simulation must come first, as it reserves the paths. Clearing afterwards keeps its
    // search marks and drop point counts out of the real fill.
    m_Paths.ClearSearchFlags();
    int queued = 0;
    FillInPasses(m_vecOrder, m_Order.Method(), [&](BlankIndexDes at) {
        const FillResult result = Fill(at, Mode::WholeBoard);
        queued += result == FillResult::Filled ? 1 : 0;
        return result;
    });
    m_vecFlagCells.clear();
    m_Paths.ReleaseReservedPaths();
    return queued;
}

void Gravity::SomeElementFlow(int index)
{
    if (m_Order.Method() == DropMethod::Rows)
        return;
    m_Paths.ClearSearchFlags();
    // `Fill` has marked the cell as moving and counted the fall. The status is then overwritten,
    // so the cell reads as at rest while `m_nDropCount` still includes its fall.
    if (Fill(m_Board.CellOf(index), Mode::OneCell) == FillResult::Filled)
        Cell(index).m_nStatus = CellState::AtRest;
}

bool Gravity::ReleaseKeys(Keys which)
{
    CellList exits;
    for (const BlankIndexDes exit : m_Stage.KeyOutPoints) {
        // A key that a break has claimed leaves once that break has run.
        const BlankDes& cell = Cell(exit);
        if (cell.HoldsKey() && (which == Keys::Any ? cell.m_nStatus != CellState::Erasing : cell.IsAtRest()))
            exits.push_back(exit);
    }
    if (exits.empty())
        return false;
    // The count goes up before the host is told, so an arrival reported during that call would
    // already be included. The cells become empty only after it.
    m_Round.m_nDropCount += static_cast<int>(exits.size());
    m_Host.HandleKeyDown(exits);
    for (const BlankIndexDes exit : exits)
        Cell(exit).m_nStatus = CellState::Empty;
    return true;
}

bool Gravity::NeedsFilling(BlankIndexDes at) const
{
    const BlankDes& cell = Cell(at);
    if (cell.m_nStatus != CellState::Empty || cell.m_nExist != CellExist::Open || !cell.IsUncovered() ||
        CheckIsBlockDropType(cell.m_nFixedBlockType))
        return false;
    // Walls around the cell are not consulted on a level that fills by rows.
    return m_Order.Method() == DropMethod::Rows || !m_Walls.CheckBlockOnBlank(at.m_nRow, at.m_nCol);
}

FillResult Gravity::Fill(BlankIndexDes at, Mode mode)
{
    if (!NeedsFilling(at))
        return FillResult::Skipped;
    bool isNew = false;
    int source = m_Paths.FindDrowElement(at.m_nRow, at.m_nCol, m_vecPath, isNew);
    // A source record without a sprite has nothing to move. It is marked empty and the search
    // repeated, until it yields a real element, a drop point or nothing.
    while (source != kNoCell && !isNew && !Cell(source).HasSprite()) {
        Cell(source).m_nStatus = CellState::Empty;
        source = m_Paths.FindDrowElement(at.m_nRow, at.m_nCol, m_vecPath, isNew);
    }
    if (source == kNoCell)
        return FillResult::Blocked;

    const int target = m_Board.IndexOf(at);
    Cell(target).m_nStatus = CellState::Moving;
    ++m_Round.m_nDropCount;
    // For a new element `source` stands for its drop point, not for a cell to be emptied. A
    // waiting key goes before an ordinary new element.
    if (!isNew)
        MoveElement(source, target, mode);
    else if (m_Round.m_nKeyToDrop != 0)
        AddKey(source, target);
    else
        AddElement(source, target, mode);
    return FillResult::Filled;
}

void Gravity::MoveElement(int source, int target, Mode mode)
{
    BlankDes& from = Cell(source);
    BlankDes& to = Cell(target);
    from.m_nStatus = CellState::Empty;
    // The host is called while the source still holds the element and its sprite; the records
    // change hands below.
    m_Host.AddMoveData(target, source, m_vecPath, false, {LuckyKind::Block, BlockType::Key, m_Round.m_nKeyToDrop});
    to.SwapElementData(from);
    if (mode == Mode::OneCell)
        std::swap(to.m_bFiredOnce, from.m_bFiredOnce);
    to.m_pElementSprite = std::move(from.m_pElementSprite);
    // The source is cleared only after its data and sprite have gone to the target, and the
    // retagging comes last because it needs the sprite in its new cell.
    from.Vacate();
    m_Host.RetagElement(target);
}

void Gravity::AddKey(int dropPoint, int target)
{
    // Reading the kind also resets it to 0, so one request brings in one key.
    const int keyKind = std::exchange(m_Round.m_nKeyToDrop, 0);
    m_Host.AddMoveData(target, dropPoint, m_vecPath, true, {LuckyKind::Block, BlockType::Key, keyKind});
    BlankDes& cell = Cell(target);
    cell.m_nSlotBlockType = BlockType::Key;
    cell.m_nSpecialKind = SpecialKind::Plain;
    cell.m_nColor = keyKind;
}

void Gravity::AddElement(int dropPoint, int target, Mode mode)
{
    const auto [item, leftToLevel] = ChooseNewElement(m_Board.CellOf(target), mode);
    m_Host.AddMoveData(target, dropPoint, m_vecPath, true, item);
    if (leftToLevel)
        return;
    // A special's value is written twice, as its special kind and as its colour. Other items
    // become plain and keep their value as the colour alone.
    Cell(target).m_nSpecialKind = item.Kind == LuckyKind::Special ? item.Value : SpecialKind::Plain;
    Cell(target).m_nColor = item.Value;
}

Gravity::NewElement Gravity::ChooseNewElement(BlankIndexDes at, Mode mode) const
{
    const bool gameOver = mode == Mode::WholeBoard && m_Round.m_bGameOver;
    // A steered colour comes from `ColorControl` instead of the entry or a plain random pick. The
    // end of the game steers only whole-board fills.
    const bool steered = gameOver || !m_Stage.DropControlTimes.empty();
    const auto steeredColor = [&] { return m_Colors.CaculateDropElementType(at.m_nRow, at.m_nCol); };

    // The weights of `ColorControl` come before the stage's own list, but only in a whole-board
    // fill and with a total above 0. Steering replaces the colour of an element drawn here, never
    // the value of a block or special.
    if (const LuckyList& weights = m_Colors.Weights(); mode == Mode::WholeBoard && TotalWeight(weights) > 0) {
        const LuckySpecialItemType& entry = weights[FindChoosedElementByPro(weights)];
        const bool isItem = entry.Kind == LuckyKind::Block || entry.Kind == LuckyKind::Special;
        return {{entry.Kind, steered && !isItem ? steeredColor() : entry.Value, 0}};
    }
    if (m_Stage.ElementOut.empty())
        return {{LuckyKind::Element, steered ? steeredColor() : RandomLevelColor(), 0}};

    const LuckyList* row = RowForStep(m_Stage.ElementOut, m_Round.m_nStepCount);
    if (!row || row->empty())
        return {{LuckyKind::Element, gameOver ? steeredColor() : RandomLevelColor(), 0}};
    const LuckySpecialItemType& entry = (*row)[FindChoosedElementByPro(*row)];
    // Anything but an element goes to the host as drawn, and `AddElement` then leaves the cell's
    // kind and colour alone.
    if (entry.Kind != LuckyKind::Element)
        return {.item = entry, .leftToLevel = true};
    return {{LuckyKind::Element, steered ? steeredColor() : entry.Value, entry.Weight}};
}
