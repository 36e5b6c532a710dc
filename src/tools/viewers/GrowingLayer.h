#pragma once

#include "engine/scene/Scene.h"
#include "tools/viewers/TracedLayer.h"

/// The growth test: shows the growing picture that config/RenderScope.xml names.
class GrowingLayer : public TracedLayer {
public:
    static engine::Ref<engine::Scene> createScene();
    bool init() override;
};
