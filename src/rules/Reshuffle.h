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
    /// Reshuffles when forced, or when no swap is left. A board that no arrangement opens is sealed only when no
    /// special fires alone either, and it is judged only at rest, once no holder of the board's lock is left.
    void CheckAndHandleReSort(bool force);
    /// Makes the judgement that waited for a board at rest.
    void JudgeIfDue();
    bool IsJudgementDue() const { return m_bJudgementDue; }
    /// Whether a second tap sets off some special: a move that no swap makes.
    bool HasSpecialToFire() const;

private:
    bool CheckHaveElementsChange();
    /// False, with the board as it was, when no arrangement offers a swap.
    bool ResortElements(std::vector<int>& moved);
    /// Shuffles, then recolours, the cells until the board is playable; false when it never is.
    bool Rearrange(const std::vector<int>& moved, bool withNewElements);
    /// Puts a new plain element in each empty cell that can hold one, and returns those cells.
    std::vector<int> FillStrandedCells();
    /// No match lies ready and a valid swap is on offer.
    bool IsPlayable(bool withNewElements);

    SwapRules& m_Swaps;
    const Matcher& m_Matcher;
    bool m_bJudgementDue = false;
    bool m_bDueForced = false; ///< The judgement that waits reshuffles even a board with a swap.
};
