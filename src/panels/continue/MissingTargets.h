#pragma once

#include "engine/scene/Node.h"

#include <map>

namespace panels {

struct TargetProgress {
    int required = 0;
    int collected = 0;
};

/// By the target's kind.
using TargetProgressMap = std::map<int, TargetProgress>;

/// Fades in the dragon who tells what giving up would lose, and then calls `onShown`.
void ShowMissingTargets(engine::Node& panel, const TargetProgressMap& targets, engine::Callback<> onShown);
void RemoveMissingTargets(engine::Node& panel);

} // namespace panels
