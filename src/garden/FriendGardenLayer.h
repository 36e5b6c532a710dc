#pragma once

#include "engine/scene/Scene.h"

class FriendGardenLayer : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene();
};
