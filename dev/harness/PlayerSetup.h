#pragma once

// Shortcuts to a player's state. Each writes the save as the game would and keeps its checksum valid.
namespace dev {

/// Also makes it the current level.
void SetReachStage(int stage);
/// Gives every level up to `last` three stars, a high score and its award, as a player who has won them all has.
void SetPlayedStages(int last);
void SetCoins(int coins);
/// The next life is a full interval away.
void SetLives(int lives);
void SetItemCount(int id, int count);

} // namespace dev
