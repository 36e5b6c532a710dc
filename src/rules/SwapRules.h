#pragma once

#include "rules/RulesPart.h"

/// Which elements the player may move, which swaps are valid, and what a swap does to the cell records.
class SwapRules : public RulesPart {
public:
    using RulesPart::RulesPart;

    bool CheckSomeBlankElementCanClick(int index) const;
    /// An element at rest that the player can pick up.
    bool IsDraggable(int index) const;
    /// Whether the player's touch can take the element: it is uncovered, free to move and without slime.
    bool TakesTouch(int index) const;
    /// A special at rest that a second tap sets off alone, as the player's input does.
    bool FiresAlone(int index) const;
    /// The click test that works before any sprite exists.
    bool CheckBlankElementCanClickInGameInit(int index) const;
    /// Whether swapping the two cells is a valid move. Uses up a free swap.
    bool CheckTwoElementsCanChange(int cellA, int cellB);
    void ChangeBlankElement(int cellA, int cellB, bool apply);

private:
    bool MatchesWhenMoved(int from, int to) const;
    void SettleAfterSwap(int index);
};
