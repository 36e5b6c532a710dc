#pragma once

#include "engine/nodes/Sprite.h"

/// A sprite that drags a trail of ever fainter copies, each following the one ahead of it a tick late.
class MySprite : public engine::Sprite {
public:
    using Sprite::Sprite;

    /// Each is null when the picture cannot be loaded. The second has no trail.
    static engine::Ref<MySprite> create(const std::string& path, float interval, int count, int lastOpacity);
    static engine::Ref<MySprite> create(engine::Picture texture);

    void InitPara(const std::string& path, float interval, int count, int lastOpacity);

    engine::Rect rect() const { return {Width() / 2, -Height() / 2, Width(), Height()}; }
    bool containsTouchLocation(const engine::Touch& /*touch*/) const { return true; }

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    void FlyTimeSheduler();

    /// The copies are this sprite's siblings while it is in the scene.
    std::vector<engine::Ref<engine::Sprite>> m_vecTrail;
};

inline engine::Ref<MySprite> paddleWithTexture(engine::Picture texture)
{
    return MySprite::create(std::move(texture));
}
