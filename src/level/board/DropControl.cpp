/*
 * On each tick, asks the rules for new falls, then brings every cell's record into line with what
 * its sprite is doing. Only when nothing falls or settles does it go on to the work that waits for
 * a still board: tidying, the end of a cascade, the end bonus and the resting check. Any earlier
 * return leaves the board reported as not still. DropView supplies the queue of falls that tells
 * an abandoned cell from an awaited one.
 */
#include "level/board/DropControl.h"

#include "level/ActionLock.h"
#include "level/LevelNodes.h"
#include "level/LevelTags.h"
#include "level/board/BoardCheck.h"
#include "level/board/DropView.h"
#include "level/board/ElementLook.h"
#include "level/board/LayerRemoval.h"
#include "level/erase/ElementBreak.h"
#include "level/flow/EndBonus.h"
#include "level/flow/RoundReferee.h"
#include "rules/GameRulesInferface.h"

using namespace engine;

void DropControl::DropControlSheduler()
{
    LevelState& state = State();
    m_bBoardStill = false;
    Get<ElementBreak>().WatchClaims();
    Get<ActionLock>().WatchHolders();
    // The skip flag is tested first so that it is used up by this tick even when another condition
    // would stop it too.
    if (std::exchange(m_bSkipDropTick, false) || state.m_bInAction || state.m_nRiverStatus == RiverStatus::Moving)
        return;

    m_nFlowResult = Rules().Flow();
    const bool falling = m_nFlowResult != 0;
    if (!falling && Get<DropView>().QueuedMoves().empty())
        Get<DropView>().EndDropChain();

    bool moving = false;
    for (int index = 0; index < Board().CellCount(); ++index) {
        BlankDes& cell = Cell(index);
        if (cell.Exists()) {
            // Asked before the cell is settled, so a cell that comes to rest in this tick still
            // puts off the resting work to a later one.
            moving |= cell.IsSettling();
            SettleCell(cell);
        }
    }
    if (falling || moving)
        return;

    m_bBoardStill = true;
    Rules().SetDataFlag(DataFlag::CascadeAtRest);
    // Specials whose sprites have left the scene no longer count; any that remain hold back
    // everything below.
    std::erase_if(state.m_vSpecialEraseQueue, [](const Handle<Sprite>& special) { return !special.IsChild(); });
    if (!state.m_vSpecialEraseQueue.empty())
        return;
    if (!state.m_bGameOver && !state.m_bInAction)
        Get<BoardCheck>().TidyResting();
    if (std::exchange(state.m_bContinueOverPending, false)) {
        Get<RoundReferee>().ContinusEraseOver(true);
        Rules().ContinueEraseOver();
    }
    if (state.m_bGameOver)
        Get<EndBonus>().GoOnAtRest();
    Get<BoardCheck>().CheckIfAtRest();
}

/// Empties a cell whose sprite has gone, whatever was to become of it.
void DropControl::SettleCell(BlankDes& cell)
{
    if (cell.m_nStatus == CellState::Erasing) {
        SettleErasedCell(cell);
        return;
    }
    if (NodeInLayer(Layer(), cell.m_pElementSprite.Get()))
        return;
    const CellState::Code vacant = Get<DropView>().VacantState(cell.m_nIndex);
    // A cell marked Moving without a sprite is emptied only if no queued fall is aimed at it;
    // otherwise the element is still to come.
    if (cell.IsAtRest() || (cell.m_nStatus == CellState::Moving && vacant == CellState::Empty)) {
        cell.m_pElementSprite.Reset();
        cell.m_nStatus = vacant;
    }
}

void DropControl::SettleErasedCell(BlankDes& cell)
{
    if (NodeInLayer(Layer(), cell.m_pElementSprite.Get())) {
        // A layer's break may have claimed the cell while its element stands idle. The break may have changed what the
        // record holds, and so where it rests, while no redraw could put the element there.
        if (cell.m_pElementSprite->ActionCount() == 0 && !Get<ElementBreak>().HasClaim(cell)) {
            cell.m_nStatus = CellState::AtRest;
            KeepInPlace(*cell.m_pElementSprite, cell);
        }
        return;
    }
    Node* block = cell.m_pFixedBlockNode.Get();
    if (!block) {
        cell.m_nStatus = Get<DropView>().VacantState(cell.m_nIndex);
        return;
    }

    const auto [row, col] = Board().CellOf(cell.m_nIndex);
    // The block stays while its cell is listed as side-hit, while the rules say the position can
    // drop, or while the block is still animating; a later tick looks again.
    if (CheckIntInArray(cell.m_nIndex, State().m_vecSideHitCells) || Rules().CheckPosCanDrop(row, col) ||
        block->ActionCount() > 0)
        return;

    const int type = cell.m_nFixedBlockType;
    if (type == BlockType::None) {
        cell.m_nStatus = CellState::AtRest;
        return;
    }
    bool hit = true;
    // The break is handed the block's node, so it comes before the layer is deleted.
    Get<LayerRemoval>().HandleSpecialBroken(type, block->Tagged(cell.m_nIndex));
    Get<LayerRemoval>().DeleteStackTop(cell, type, hit);
}
