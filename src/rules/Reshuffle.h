#pragma once

#include "rules/Matcher.h"
#include "rules/SwapRules.h"

/// Keeps the board playable: a valid swap on offer and no match lying ready.
class Reshuffle : public RulesPart {
public:
    Reshuffle(RulesShared& shared, SwapRules& swaps, const Matcher& matcher)
        : RulesPart(shared), m_Swaps(swaps), m_Matcher(matcher)
    {
    }

    bool CheckIfNormalStatus() { return !m_Matcher.HasMatchBeforeSprites() && CheckHaveElementsChange(); }
    void CheckAndHandleReSort(bool force);

private:
    bool CheckHaveElementsChange();
    void ResortElements(std::vector<int>& moved);
    /// No match lies ready and a valid swap is on offer.
    bool IsPlayable();

    SwapRules& m_Swaps;
    const Matcher& m_Matcher;
};
