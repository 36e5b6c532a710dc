#pragma once

#include "level/LevelOwner.h"

/// Keeps elements falling, settles cells whose animations have ended, and reports the end of a cascade.
class DropControl : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// Timer, every 0.1 s.
    void DropControlSheduler();
    void SkipNextTick() { m_bSkipDropTick = true; }
    /// Whether the last tick found nothing in motion and nothing that could fall.
    bool IsBoardStill() const { return m_bBoardStill; }

private:
    void SettleCell(BlankDes& cell);
    void SettleErasedCell(BlankDes& cell);

    int m_nFlowResult = 0; ///< What the last falling pass queued.
    bool m_bSkipDropTick = false;
    bool m_bBoardStill = false;
};
