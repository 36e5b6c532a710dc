#pragma once

#include "engine/scene/Scene.h"

/// The picture behind a level, which settles with a short zoom as the level opens.
class GameBgLayer : public engine::Layer {
public:
    static inline engine::Handle<GameBgLayer> p_sGameLayer;

    static engine::Ref<engine::Scene> createScene();
    /// The event levels have skies of their own.
    static std::string BackgroundPicture();

    bool init() override;
    void setMask(unsigned mask) { SetCameraMask(mask); }
};
