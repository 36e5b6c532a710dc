#pragma once

#include "ui/Guide.h"
#include "ui/ModalPanel.h"
#include "ui/RewardedVideo.h"

namespace engine {
class Armature;
}

/// A gift box that an advertisement opens just before a level, for extra moves or time. Opened or not, leaving it
/// starts the level.
class ChooseGiftLayer : public ui::ModalPanel {
public:
    bool init() override;

private:
    void AddButtons();
    void menuOpenCallback();
    void OpenGift();
    void ShowReward();
    void menuCloseCallback();
    void CheckAndDoGuide();
    void ShowGuide();

    bool m_bOpened = false;
    bool m_bRewardShown = false;
    engine::Handle<engine::Node> m_pOpenButton;
    engine::Handle<engine::Node> m_pStartButton;
    engine::Handle<engine::Armature> m_pGift;
    ui::RewardedVideo m_video;
    ui::Guide m_guide;
};
