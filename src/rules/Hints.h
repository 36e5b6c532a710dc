#pragma once

#include "rules/SwapRules.h"

/// Looks for a move to show to the player, and for the cells that flying specials should aim at.
class Hints : public RulesPart {
public:
    Hints(RulesShared& shared, SwapRules& swaps) : RulesPart(shared), m_Swaps(swaps) {}

    void CaculateNoticeEraseElement(CellList& out);
    /// Only cells that are settled, so that a hit breaks what it finds there.
    void GetMostEffctivedBlanks(int count, std::vector<int>& out) const;

private:
    bool FindSwapIn(BlankIndexDes first, BlankIndexDes last, CellList& out);
    /// Whether a flying special may aim at the cell.
    bool IsSettled(const BlankDes& cell) const;
    bool IsMostEffective(int index) const;
    bool AdvancesTarget(int index) const;

    SwapRules& m_Swaps;
};
