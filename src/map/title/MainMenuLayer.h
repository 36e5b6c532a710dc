#pragma once

#include "engine/nodes/ProgressBar.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

/// The title screen: artwork, a loading bar that is only for show, and the start button.
class MainMenuLayer : public engine::Layer {
public:
    /// Its tag and its z in its scene.
    static constexpr int kTag = 2;
    static constexpr const char* kMusic = "sound/MainMenuBg.mp3";

    static engine::Ref<engine::Scene> createScene();
    bool init() override;

    // Nothing in the game calls these.
    /// A flare crosses the screen once.
    void StartLightMove();
    /// Another way to start: the button bounces first, and for a new player the title only makes way.
    void menuCloseCallback();

private:
    void AddScenery();
    void AddNotices();
    void AddLoadingBar();
    void EnterSceneDelayCallBack();
    void ProgressSheduler();
    void DoAfterLoadProcessBar();
    void AddLegalLinks();
    void PlayGo();
    void MenuPlayGoCallBack();
    void PlayGoBackCallBack();
    bool onKeyReleased1(engine::Key key);

    engine::Handle<engine::ProgressBar> m_pProgress;
    engine::Handle<engine::Label> m_pProgressLabel;
    engine::Handle<engine::Node> m_pLogo;
    engine::Handle<engine::Node> m_pStartButton;
    engine::Handle<engine::Node> m_pLinkLine;
    int m_nProgress = 0;
    bool m_bLightStopped = false;
};
