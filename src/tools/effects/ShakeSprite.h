#pragma once

#include "engine/nodes/Sprite.h"

/// A stand-in for its parent that sways three times, ever less, then makes the parent opaque again and goes.
class ShakeSprite : public engine::Sprite {
public:
    ShakeSprite(engine::Picture picture, engine::Callback<> onEnd);

    /// Each is null when the picture cannot be loaded.
    static engine::Ref<ShakeSprite> create(const std::string& path, engine::Callback<> onEnd = {});
    static engine::Ref<ShakeSprite> createWithTexture(engine::Picture texture, engine::Callback<> onEnd = {});
    static engine::Ref<ShakeSprite> createWithSpriteFrame(std::string_view frame, engine::Callback<> onEnd = {});

    bool init() override { return createShakeSpriteWithTexture(GetPicture()); }
    bool createShakeSpriteWithTexture(engine::Picture texture);

protected:
    void Update(float seconds) override;

private:
    engine::Callback<> m_onEnd;
    float m_fElapsed = 0;
};
