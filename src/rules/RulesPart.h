#pragma once

#include "rules/EraseRules.h"
#include "rules/RulesContext.h"
#include "rules/RulesHost.h"
#include "rules/Walls.h"

/// What ties a touch to a swap, and a swap to the round that follows.
struct RoundState {
    int m_nTouchRow = 0; ///< Where the current touch, or the last swap, began.
    int m_nTouchCol = 0;
    int m_nMoveToRow = 0; ///< Where the last swap went.
    int m_nMoveToCol = 0;
    int m_nDropCount = 0; ///< Falls and key flights that have not arrived yet.
    int m_nKeyToDrop = 0; ///< The kind of key that enters next, or 0.
    int m_nStepCount = 0;
    int m_nFreeSwap = 0; ///< At 1, the next swap test succeeds.
    bool m_bCheckEraseDone = true;
    bool m_bTouchEnabled = true;
    bool m_bColorChangeDone = false;
    bool m_bBeeMoved = false;
    bool m_bRoundOverDone = true;
    bool m_bGameOver = false;
};

/// What all parts of the rules share.
struct RulesShared {
    RulesShared(RulesContext given, RulesHost& level);

    RulesContext context;
    RulesHost& host;
    EraseRules rules;
    Walls walls;
    RoundState round;
};

/// The base of each concern of the rules: short ways to what they share, and the cell tests that several need.
class RulesPart {
public:
    explicit RulesPart(RulesShared& shared);

    /// False when a layer hides the element, which then takes part in no match.
    static bool CheckSomeBlankElementCanSee(const BlankDes& cell);
    /// Whether a cell with this fixed layer neither takes nor passes an element.
    bool CheckIsBlockDropType(int type) const { return HasTrait(type, BlockTrait::StopsDrop) || IsObstacle(type); }

protected:
    BlankDes& Cell(int index) const { return m_Board.getSomeBlankInfo(index); }
    BlankDes& Cell(BlankIndexDes cell) const { return m_Board.At(cell); }
    bool IsObstacle(int type) const { return type != BlockType::None && m_Context.obstacles.contains(type); }
    bool HasSlime(int index) const { return Cell(index).HasSprite() && m_Host.HasSlime(index); }
    int RandomLevelColor() const;

    /// The cells that `wanted(record, index)` takes, row by row.
    template <class Wanted>
    CellList CellsWhere(const Wanted& wanted) const
    {
        CellList cells;
        for (int index = 0; index < m_Board.CellCount(); ++index) {
            if (wanted(Cell(index), index))
                cells.push_back(m_Board.CellOf(index));
        }
        return cells;
    }

    const RulesContext& m_Context;
    CGameRunningDataMgr& m_Board;
    const StageInfo& m_Stage;
    RulesHost& m_Host;
    const EraseRules& m_Rules;
    const Walls& m_Walls;
    RoundState& m_Round;
};
