#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

/// A cartoon that plays once and leads to the title screen. Nothing in the game opens it.
class StartLayer : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene();
    bool init() override;

private:
    void PlayGoBackCallBack();
};
