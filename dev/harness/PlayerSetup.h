#pragma once

// Shortcuts to a player's state. Each writes the save as the game would and keeps its checksum valid.
namespace dev {

/// Also makes it the current level.
void SetReachStage(int stage);
void SetCoins(int coins);
/// The next life is a full interval away.
void SetLives(int lives);
void SetItemCount(int id, int count);

} // namespace dev
