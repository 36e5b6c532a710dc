#pragma once

#include "engine/nodes/Sprite.h"

/// A picture seen through shimmering hot air.
class HotEffectSprite : public engine::Sprite {
public:
    using Sprite::Sprite;

    /// Null when the picture cannot be loaded.
    static engine::Ref<HotEffectSprite> create(const std::string& path);
    bool init() override;

private:
    void SetUpShader();
};
