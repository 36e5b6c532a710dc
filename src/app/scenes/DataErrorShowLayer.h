#pragma once

#include "engine/scene/Scene.h"

/// Tells the player that the save was changed from outside. A tap leads through the splash, which repairs it.
class DataErrorShowLayer : public engine::Layer {
public:
    /// Covers the running scene with one more board.
    static void Raise();
    static engine::Ref<engine::Scene> createScene();
    bool init() override;
};
