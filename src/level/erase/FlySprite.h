#pragma once

#include "engine/nodes/Sprite.h"

#include <optional>

/// A sprite that faces the way it is moving. Its art points upwards.
/// The creators give null for a picture that does not exist; all but the last add a gentle pulse.
class FlySprite : public engine::Chainable<FlySprite, engine::Sprite> {
public:
    using Chainable::Chainable;

    static engine::Ref<FlySprite> create(const std::string& file);
    /// With an animation playing in its middle.
    static engine::Ref<FlySprite> create(const std::string& file, std::string_view exportJson, int movement);
    /// An invisible carrier of the node.
    static engine::Ref<FlySprite> createArmature(engine::Ref<engine::Node> node);
    static engine::Ref<FlySprite> createWithSpriteFrameName(const std::string& name);

    bool init() override;

private:
    void FlySheduler();

    std::optional<engine::Vec2> m_PreviousPosition;
};
