#pragma once

#include "engine/scene/Node.h"

namespace panels {

/// Hangs a strip under `board` that points to one of the home features with something waiting; null when none has.
/// `onGo` takes the feature as a PendingScreen.
engine::Node* AddFeatureReminder(engine::Node& panel, const engine::Node& board, engine::Callback<int> onGo);

} // namespace panels
