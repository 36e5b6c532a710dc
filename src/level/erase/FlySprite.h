#pragma once

#include "engine/nodes/Sprite.h"

/// A sprite that faces the way it is moving, and pulses as it flies. Its art points upwards.
class FlySprite : public engine::Chainable<FlySprite, engine::Sprite> {
public:
    using Chainable::Chainable;

    /// An invisible carrier of the node.
    static engine::Ref<FlySprite> createArmature(engine::Ref<engine::Node> node);
};
