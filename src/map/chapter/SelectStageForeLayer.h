#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class CloudField;

/// The map's drifting clouds as a layer of their own. Nothing in the game opens it.
class SelectStageForeLayer : public engine::Layer {
public:
    static inline engine::Handle<SelectStageForeLayer> p_sGameLayer;

    static engine::Ref<engine::Scene> createScene();
    bool init() override;

    /// Follows a move of the map, twice as far.
    void SetOffset(float dy);
    /// Pre-loads the level's flight and line sounds.
    void ProcessTimeSheduler();
    void PlayGoBackCallBack();

private:
    engine::Handle<CloudField> m_pScrollView;
    std::vector<std::string> m_vecFlySounds;
};
