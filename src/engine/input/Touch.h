#pragma once

#include "engine/geometry/Vec2.h"
#include "engine/scene/Callback.h"

namespace engine {

/// The finger, in world coordinates.
struct Touch {
    Vec2 location{};
    Vec2 previous{};
    Vec2 start{};

    Vec2 Delta() const { return location - previous; }
};

struct TouchListener {
    /// Answers whether the listener claims the touch. Without it every touch is claimed.
    std::function<bool(const Touch&)> began{};
    Callback<const Touch&> moved{};
    Callback<const Touch&> ended{};
    Callback<const Touch&> cancelled{};
    /// Whether a claimed touch is kept from the listeners behind.
    bool swallows = true;
    bool enabled = true;
};

enum class Key { Back, Enter, Backspace };

} // namespace engine
