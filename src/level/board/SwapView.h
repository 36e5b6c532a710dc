#pragma once

#include "level/LevelOwner.h"

/// Shows the selection and the swaps that the rules have decided.
class SwapView : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void ShowHighLight(int cell, bool show);
    /// Whether the two cells cannot be swapped just now.
    bool CheckBeInActions(int cellA, int cellB) const;
    /// Runs before the rules exchange the two records.
    void ChangeTwoElement(int cellA, int cellB, bool valid);
    /// Reports the first move of the attempt.
    void DoAfterBeginOperate();
    /// Ends the move of the sprite, which by now carries the index of the cell it has reached.
    void changeOverCallBack(const engine::Node& sprite);

private:
    void BeginMove();
    void TakeLife();
    void StopHint(engine::Handle<engine::Sprite>& sprite);
    void PlayValidSwap(BlankDes& a, BlankDes& b);
    void PlayRefusedSwap(const BlankDes& a, const BlankDes& b);
    void MoveAndSettle(engine::Sprite& sprite, const BlankDes& to);
    void changeOverCallBack1(const engine::Node& sprite);
    void FireSwappedSpecials();

    int m_nSwapCellA = kNoCell;
    int m_nSwapCellB = kNoCell;
};
