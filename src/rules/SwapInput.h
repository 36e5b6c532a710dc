#pragma once

#include "rules/GameRulesInferface.h"
#include "rules/SwapRules.h"

/// Turns touches into a selection, a swap, a fired special or the use of a booster.
class SwapInput : public RulesPart {
public:
    SwapInput(RulesShared& shared, SwapRules& swaps) : RulesPart(shared), m_Swaps(swaps) {}

    void StartGame() { m_bGameStarted = true; }
    bool TouchBegin(const CellTouch& touch);
    void TouchMove(const CellTouch& touch);
    void TouchEnd(const CellTouch& touch);

    /// Aims the booster with this id; 0 cancels.
    void AimBooster(int booster);
    /// False, and the selection stays, while a finger is down.
    bool ForgetSelection();

private:
    bool TakesInput() const;
    bool IsBoosterAimed() const { return m_nUseItemType != 0; }
    bool AcceptsTouch(const CellTouch& touch) const;
    bool CanDragInto(int index) const;
    bool CanSwapNow(int to, int from) const;
    void Select(int index);
    void DropSelection();
    void TapWithBooster(int index);
    void UseBooster(int a, int b);
    void FireSelected();
    void SwapSelectedWith(int index);
    void Swap(int from, int to, bool valid);

    SwapRules& m_Swaps;
    bool m_bGameStarted = false;
    bool m_bTouching = false;     ///< A finger is down on the board.
    bool m_bTouchBegan = false;   ///< The touch may still become a drag.
    bool m_bNewSelection = false; ///< The touch made the selection.
    int m_nSelectedCell = kNoCell;
    int m_nUseItemType = 0;
    int m_nItemFirstCell = kNoCell;
};
