#pragma once

#include <array>

#include "engine/nodes/Button.h"
#include "engine/scene/Layer.h"

/// A drawer of settings for the title screen's lower left corner. Nothing in the game adds it.
class TitleDrawer : public engine::Layer {
public:
    bool init() override;

private:
    void DoOpenSetting();
    void DoCloseSetting();
    void ToggleMusic();
    void ToggleSound();
    void ShowSwitches();

    engine::Handle<engine::Node> m_pPanel;
    engine::Handle<engine::Button> m_pOpenBtn;
    engine::Handle<engine::Button> m_pCloseBtn;
    engine::Handle<engine::Button> m_pMusicBtn;
    engine::Handle<engine::Button> m_pSoundBtn;
    std::vector<engine::Handle<engine::Button>> m_vecItems; ///< From the bottom up.
};
