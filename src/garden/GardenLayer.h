#pragma once

#include "engine/scene/Scene.h"

class GardenLayer : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene();
};
