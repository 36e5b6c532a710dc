#pragma once

#include "engine/scene/Scene.h"

/// The splash: shows the studio's logo for two seconds, looks after the save's checksum, and leads to the title.
class StartLoadingLayer : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene();
    bool init() override;

    /// Restores or resets the guarded values after a data error.
    static void VerifyData();
    /// The plain background, which the consent scene shares so that the change of scene does not show.
    static void AddBackdrop(engine::Node& layer);

protected:
    void OnEnter() override;
    void OnEnterTransitionDidFinish() override;
    void OnExitTransitionDidStart() override;
    void OnExit() override;

private:
    void ShowLogo();
    void DelayLoadSheduler();
    void ProcessTimeSheduler();
};
