#pragma once

#include "level/LevelOwner.h"

/// Counts moves, closes rounds and decides the level.
class RoundReferee : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// Tries to close the cascade; false when it has to wait.
    bool ContinusEraseOver(bool force);
    /// Whether the board is at rest. May set due conveyors going if `allowRiver`.
    bool CheckGameStatusNomal(bool allowRiver);
    void CheckAndHandleGameOver();
    void DeduceStep();
    void AddStep(int count);
    void DoAfterRoundOver();
    /// Whether the victory has been declared; `m_bGameOver` alone may also mean a continue offer.
    bool IsWon() const { return m_bWon; }

private:
    bool CheckContinueOverStatusNormal();
    bool IsAnythingFlying() const;
    /// Sets off the time bombs that have run down; true when there was one.
    bool ExplodeTimeBombs();
    void CountDownTimeBombs();
    void JudgePraise();
    void DeclareVictory();

    bool m_bWon = false;
};
