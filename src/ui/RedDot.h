#pragma once

#include "engine/nodes/Sprite.h"

namespace ui {

/// The badge on an icon's top right corner that says something is waiting.
class RedDot : public engine::Chainable<RedDot, engine::Sprite> {
public:
    static constexpr int kTag = 100031;
    static constexpr int kTagCount = 100032;

    /// Adds a dot without a number, `inset` from the icon's top and right edges.
    static RedDot& AddTo(engine::Node& icon, float inset);

    RedDot();

    /// Shows the number, or hides the dot when there is nothing to count.
    RedDot& SetCount(int count);
};

} // namespace ui
