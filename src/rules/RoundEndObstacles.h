#pragma once

#include "rules/ColorControl.h"

/// The obstacles that act when a round ends: stones change colour and the bee cover spreads.
class RoundEndObstacles : public RulesPart {
public:
    RoundEndObstacles(RulesShared& shared, const ColorControl& colors) : RulesPart(shared), m_Colors(colors) {}

    void CheckChangeColor();
    /// The cell to which the bee cover can spread, or `kNoCell`.
    int CheckAndFindBeeMovePoint() const;

private:
    int CaculateChangeColorType(int row, int col) const;
    bool CanSpread(BlankIndexDes cover, BlankIndexDes to) const;

    const ColorControl& m_Colors;
};
