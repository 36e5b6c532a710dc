#pragma once

namespace engine {
class Node;
}

/// The level and the loading layer that leads into and out of it.
namespace routes {

/// Replaces the running scene with the level that the game state holds.
void GoToLevel();

/// Replaces the running scene with a loading scene that leads into that level.
void GoToLoading();

/// Where a loading layer leads: its jump flag.
enum class LoadingTarget { Level = 0, Map = 1 };

void OpenLoading(engine::Node& parent, int z, int tag, LoadingTarget target = LoadingTarget::Level);

/// How a visit to a friend's garden was paid; a free one is given back when the network fails.
enum class VisitPayment { Free = 0, Video = 1 };

/// A loading layer that knows how the visit was paid. Set the game state's loading type first.
void OpenVisitLoading(engine::Node& parent, int z, int tag, VisitPayment payment);

// Answers to the running level. Each does nothing when no level runs.

void NotifyContinue(bool accepted, int bonusIndex);
void NotifyResume();
void NotifyGameRedOK(bool claimed, float amount);
/// The player asks to leave the level.
void BackMainMenuCallBack();

} // namespace routes
