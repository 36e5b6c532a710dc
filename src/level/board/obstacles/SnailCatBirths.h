#pragma once

struct ButterFlyRule;

/// Decides how many snail-cats are born after each move.
struct SnailCatBirths {
    int m_nPendingSnailCats = 0; ///< Births that were due but found no room.
    int m_nErasedSnailCats = 0;

    /// The number to create now. What is wanted beyond the board's limit is owed.
    int CheckGenerateButterFly(const ButterFlyRule& rule, int movesMade, int onBoard);
};
