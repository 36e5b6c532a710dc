#pragma once

namespace engine {
class Node;
}

/// The title screen and the chapter map.
namespace routes {

/// Replaces the running scene with the title screen.
void GoToTitle();

/// Replaces the running scene with the map, at once.
void GoToMap();

/// The same through half a second of white, as the garden comes and goes.
void FadeToMap();

/// Plays the cash flight on the map among the children of `scene`. False when there is none.
bool ShowMapMoneyFlyUp(engine::Node& scene, float amount);

} // namespace routes
