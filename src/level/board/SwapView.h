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
    /// Reports the attempt's first move and takes its life; later moves change nothing.
    void CountFirstMove();
    /// Sets off the pair of specials that the rules have reported for the running swap.
    void FireJoinedSpecials();

private:
    void BeginMove();
    void DoAfterBeginOperate();
    void TakeLife();
    void PlayValidSwap(BlankDes& a, BlankDes& b);
    void PlayRefusedSwap(const BlankDes& a, const BlankDes& b);
    void Slide(const BlankDes& from, const BlankDes& to);
    /// Brings to rest a cell that a swapped element has reached.
    void changeOverCallBack1(BlankDes& cell);
    /// Ends the slide that the marker timed, and sets the move going.
    void changeOverCallBack(const engine::Node& marker);
    void FireSwappedSpecials();

    int m_nSwapCellA = kNoCell;
    int m_nSwapCellB = kNoCell;
};
