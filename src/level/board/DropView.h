#pragma once

#include "data/records/StageInfo.h"
#include "level/LevelOwner.h"

#include <deque>
#include <map>
#include <vector>

struct ElementMoveData {
    int m_nTargetCell = kNoCell;
    int m_nSourceCell = kNoCell;
    CellList m_vecRoute; ///< From the start, which may lie above the board, to the target.
    bool m_nNewElement = false;
    LuckySpecialItemType m_GenerateType; ///< What a new element is.
};

/// Plays the falls that the rules have queued.
class DropView : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void AddMoveData(ElementMoveData move);
    /// Timer, every 0.01 s: starts the queued moves of one row.
    void ElementMoveControlSheduler();
    const std::deque<ElementMoveData>& QueuedMoves() const { return m_vecMoveData; }
    /// What a cell whose element has gone becomes: one that a queued fall is to fill waits for it, for the rules would
    /// otherwise fill it a second time, and the first element to arrive would rest under the second one's record.
    CellState::Code VacantState(int cell) const;
    /// Elements that fall from now on no longer wait for those before them.
    void EndDropChain() { m_mapDropChain.clear(); }

    /// The cell from which a transport feeds this one, or `kNoCell`.
    int CheckIsFlying(BlankIndexDes at) const;
    /// Unlike a cell's centre, this ignores the gaps between cells.
    engine::Vec2 GetIndexPosition(int row, int col) const;
    /// Rows from the cell down to the lowest existing cell of its column.
    int CaculateBlankeDistanceToBottom(int row, int col) const;

private:
    void MoveElementToSomeBlank(const ElementMoveData& move);
    float TakeStartDelay(const CellList& route);
    void WriteEnteringElement(BlankDes& cell, const LuckySpecialItemType& item);
    engine::Sprite& CreateEnteringSprite(const ElementMoveData& move);
    engine::Vec2 Above(BlankIndexDes at, int rows) const;
    std::vector<engine::Action> FallSteps(const ElementMoveData& move) const;
    void moveOverCallBack(engine::Sprite& sprite);
    void moveOverBackOverCallBack(engine::Sprite& sprite);

    std::deque<ElementMoveData> m_vecMoveData;
    std::map<int, int> m_mapDropChain; ///< Start cell to its place in the cascade's chain of starts.
};
