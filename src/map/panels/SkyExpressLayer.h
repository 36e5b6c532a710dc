#pragma once

#include "engine/nodes/Button.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "ui/ModalPanel.h"

/// The daily express: one reward a calendar day, seven in all. Opening it for the first time starts the week.
class SkyExpressLayer : public ui::ModalPanel {
public:
    static inline engine::Handle<SkyExpressLayer> p_sGameLayer;

    static engine::Ref<engine::Scene> createScene();

    bool init() override;

    /// Runs when the close button is pressed, but not when the seventh reward closes the panel.
    void SetCallBackFun(engine::Callback<> callback) { m_fnCallBack = std::move(callback); }

private:
    engine::Sprite& AddRewardPicture();
    void AddClaimButton();
    void AddCountdown();
    void ShowTimeLeft();
    void TimeLeftScheduleSelector();

    void menuOpenCallback();
    void ReShowOverCallBack();
    void menuCloseCallback();

    engine::Handle<engine::Button> m_pClaimButton;
    engine::Handle<engine::Label> m_pTimeLabel;
    engine::Callback<> m_fnCallBack;
};
