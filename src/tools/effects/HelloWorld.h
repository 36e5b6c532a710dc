#pragma once

#include "engine/render/Vertex.h"
#include "engine/scene/Scene.h"

/// A sky for a tall map, whose colour changes from band to band as the map scrolls.
class HelloWorld : public engine::Layer {
public:
    static inline engine::Handle<HelloWorld> p_sGameLayer;

    static engine::Ref<engine::Scene> createScene();
    static engine::Ref<HelloWorld> create();
    bool init() override;

    /// Shows the sky at a scroll offset from the start of the current map stage's band.
    void UpdateBgColor(float offset);
    void menuCloseCallback();

protected:
    void Draw(engine::Painter& painter) override;

private:
    std::vector<engine::Vertex> m_vecStrip;
};
