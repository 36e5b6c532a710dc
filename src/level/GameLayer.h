#pragma once

#include "engine/scene/Scene.h"

#include <memory>

class GameRulesInferface;
class LevelContext;

/// The layer on which one attempt at a level is played. It is the level's one node: the work is done by the owners
/// that its `LevelContext` holds.
class GameLayer : public engine::Layer {
public:
    /// The level editor tags its preview with this; the back key then only ends the preview.
    static constexpr int kTagEditorPreview = 101;

    /// The live level and its rules; null when there is none.
    static inline GameLayer* p_sGameLayer = nullptr;
    static inline GameRulesInferface* m_pRuleController = nullptr;

    static engine::Ref<engine::Scene> createScene();
    static void ReleaseUnusedSource();

    GameLayer();
    ~GameLayer() override;
    bool init() override;

    LevelContext& Level() { return *m_pLevel; }

    int GetLeftStep() const;
    int GetDiffLevel() const { return m_nDiffLevel; }
    /// Every level is played at the same difficulty.
    void CalculateDiffLevel() { m_nDiffLevel = 0; }

private:
    bool onKeyReleased1(engine::Key key);

    std::unique_ptr<LevelContext> m_pLevel;
    int m_nDiffLevel = 0;
};
