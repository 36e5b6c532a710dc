#pragma once

#include "engine/scene/Layer.h"
#include "engine/services/Log.h"

/// A layer that writes its comings and goings to the debug log.
class TracedLayer : public engine::Layer {
protected:
    void OnEnter() override { engine::LogDebug("Scene 2 onEnter"); }
    void OnEnterTransitionDidFinish() override { engine::LogDebug("Scene 2: onEnterTransitionDidFinish"); }
    void OnExitTransitionDidStart() override { engine::LogDebug("Scene 2: onExitTransitionDidStart"); }
    void OnExit() override { engine::LogDebug("Scene 2 onExit"); }
};
