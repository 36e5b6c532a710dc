#pragma once

#include "rules/SwapRules.h"

/// Looks for a move to show to the player, and for the cells that flying specials should aim at.
class Hints : public RulesPart {
public:
    Hints(RulesShared& shared, SwapRules& swaps) : RulesPart(shared), m_Swaps(swaps) {}

    void CaculateNoticeEraseElement(CellList& out);
    void GetMostEffctivedBlanks(int count, std::vector<int>& out) const;

private:
    bool FindSwapIn(BlankIndexDes first, BlankIndexDes last, CellList& out);
    bool IsMostEffective(int index) const;
    bool AdvancesTarget(int index) const;

    SwapRules& m_Swaps;
};
