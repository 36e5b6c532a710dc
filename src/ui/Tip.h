#pragma once

#include "engine/nodes/Sprite.h"

#include <string>

namespace ui {

/// What is added to a tip must be given this global z to show above it; see SetTreeGlobalZ.
inline constexpr float kTipGlobalZ = 6;

struct TipStyle {
    int maskOpacity = 180;
    int maskZ = 999;
    int z = 1000;
    std::string wording{}; ///< A second picture over the board, for tips that share one.
    engine::Callback<> onDismissed{};
};

/// Pops a picture up over a dark mask, in place of any earlier tip, until the next touch ends. It lies above
/// everything and in the middle of the screen, even while its host is parked.
engine::Sprite& ShowTip(engine::Node& host, engine::Picture picture, const TipStyle& style = {});

void ShowNoNetwork(engine::Node& host, engine::Callback<> onDismissed = {});

bool HasTip(const engine::Node& host);

/// Takes the tip away without calling its `onDismissed`.
void RemoveTip(engine::Node& host);

} // namespace ui
