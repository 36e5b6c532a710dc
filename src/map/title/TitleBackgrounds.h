#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

// Backdrops that would lie behind the title screen, in its scene. Nothing in the game creates them.

/// The day cycle that both backdrops share: sun and light by turns, 20 s in all, ending in the title's flare.
/// A look that the backdrop does not have is left out.
class TitleBackground : public engine::Layer {
public:
    void BeginSun();
    void SetPlayFlag() { m_bPlayFlag = true; }
    bool IsPlayFlagSet() const { return m_bPlayFlag; }

protected:
    // Children of the layer.
    static constexpr int kTagDaySky = 11;
    static constexpr int kTagLightSweep = 12;
    static constexpr int kTagFlash = 13;
    // Children of a day node.
    static constexpr int kTagSunLook = 101;
    static constexpr int kTagLightLook = 102;

    /// Scenery that changes with the time of day.
    std::vector<engine::Handle<engine::Node>> m_vecDayNodes;

private:
    void BeginLight();
    void LightOverCallBack();
    void FirstLightCallBack();
    void NeedLightMoveCallBack();
    void CrossFade(int fromTag, int toTag);
    void RunOnChild(int tag, engine::Action action);

    bool m_bPlayFlag = false;
};

/// Floating islands, three windows high, that the camera pans down.
class MainMenuMidBgLayer : public TitleBackground {
public:
    static inline engine::Handle<MainMenuMidBgLayer> p_sGameBgLayer;

    static engine::Ref<engine::Scene> createScene();
    bool init() override;
    void DoMoveCarmre();

private:
    void AddIslands();
    void DelayBackCallBack();

    engine::Handle<engine::Node> m_pCameraTarget;
    engine::Handle<engine::Node> m_pLastIsland;
};

/// One full-screen picture that the camera closes in on.
class MainMenuBgLayer : public TitleBackground {
public:
    /// By which the title screen finds it.
    static constexpr int kTag = 1;

    static engine::Ref<engine::Scene> createScene();
    bool init() override;
    void DoMoveCarmre();
};
