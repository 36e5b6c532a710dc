#pragma once

#include "engine/scene/Scene.h"

#include <memory>

class GameRulesInferface;
class LevelContext;

/// The layer on which one attempt at a level is played. It is the level's one node: the work is done by the owners
/// that its `LevelContext` holds.
class GameLayer : public engine::Layer {
public:
    /// The live level and its rules; null when there is none.
    static inline GameLayer* p_sGameLayer = nullptr;
    static inline GameRulesInferface* m_pRuleController = nullptr;

    static engine::Ref<engine::Scene> createScene();

    GameLayer();
    ~GameLayer() override;
    bool init() override;

    LevelContext& Level() { return *m_pLevel; }

private:
    std::unique_ptr<LevelContext> m_pLevel;
};
