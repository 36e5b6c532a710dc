#pragma once

#include "engine/scene/Scene.h"

/// The first scene: asks for consent until it has been given, then waits for the Java side's own splash to end.
class StartPrivacyLayer : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene();
    bool init() override;

private:
    void ShowUserAndPrivacy();
    void StartJavaServices();
    void checkBackSheduler();
};
