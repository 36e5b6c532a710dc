#pragma once

#include "engine/scene/Scene.h"
#include "tools/viewers/TracedLayer.h"

/// Shows an artist the skeleton, or the recoloured clouds, that config/GameEditor.xml names.
class SkeletonViewerLayer : public TracedLayer {
public:
    static constexpr int kModelSkeleton = 0;
    static constexpr int kModelClouds = 1;

    static inline engine::Handle<SkeletonViewerLayer> g_SkeletonViewMgr;

    static engine::Ref<engine::Scene> createScene();
    bool init() override;

    void SetModel(int model);

private:
    void AddSkeleton();
    void AddClouds();
};
