#pragma once

namespace engine {
class Node;
}

/// The panels around a level.
namespace routes {

/// Opens the level-start panel for the stage that the game state holds.
void OpenLevelStart(engine::Node& parent, int z, int tag);

/// Opens the lives panel as the map does.
void OpenLives(engine::Node& parent, int z, int tag);

/// Plays the cash flight on the victory panel among the children of `scene`. False when there is none.
bool ShowVictoryMoneyFlyUp(engine::Node& scene, float amount);

} // namespace routes
