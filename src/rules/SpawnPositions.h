#pragma once

#include "rules/SwapRules.h"

/// Chooses, among the plain elements at rest, the cells on which the level places something.
class SpawnPositions : public RulesPart {
public:
    SpawnPositions(RulesShared& shared, SwapRules& swaps) : RulesPart(shared), m_Swaps(swaps) {}

    void GetOneAlonePos(int count, CellList& out);
    void GetGeneratePos(int count, CellList& out) const;
    int DoStepErase(int count, CellList& out);

private:
    bool CheckPosAlone(int row, int col);

    SwapRules& m_Swaps;
};
