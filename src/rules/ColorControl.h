#pragma once

#include "rules/RulesPart.h"

/// The first row of a level's table that is still in force after this many steps, or null.
const LuckyList* RowForStep(const std::map<int, LuckyList>& rows, int steps);

/// Chooses the colour of a new element.
class ColorControl : public RulesPart {
public:
    /// The colours in play, by the length of the line that each would make.
    using ColorsByLink = std::map<int, std::vector<int>>;

    using RulesPart::RulesPart;

    /// Deals the weights that the chosen boosters ask for to the level's colours or items, its targets first.
    void GameInit();
    const LuckyList& Weights() const { return m_vecColorControl; }

    int CaculateDropElementType(int row, int col) const;
    ColorsByLink GroupColors(BlankIndexDes cell, int exceptColor = ElementColor::None) const;

private:
    const NumberGroups* FindWeightLists() const;
    LuckyList Candidates() const;
    bool CheckSomeElementIsTarget(int kind, int value) const;
    int CaculateMaxLinkInSomeIndex(int row, int col, int color) const;
    int LinkTowards(BlankIndexDes cell, BlankIndexDes step, int color) const;
    int CaculateColorByControl() const;

    LuckyList m_vecColorControl;
    LuckyList m_vecColorWeights; ///< Its plain elements alone.
};
