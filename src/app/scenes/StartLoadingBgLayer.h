#pragma once

#include "engine/scene/Scene.h"

/// A title background on which a page of the magic book turns. The game does not open it.
class StartLoadingBgLayer : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene();
    bool init() override;

private:
    void TurnPage();
};
