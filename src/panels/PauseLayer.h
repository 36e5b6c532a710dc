#pragma once

#include "ui/ModalPanel.h"

namespace engine {
class Button;
class Menu;
class Scene;
} // namespace engine

/// Lies over a level: go on, try again, leave, and the sound and music switches.
class PauseLayer : public ui::ModalPanel {
public:
    static engine::Ref<engine::Scene> createScene();

    bool init() override;
    void PlayGoBackCallBack();

private:
    enum ButtonTag : int { TagRetry, TagLeave, TagSoundOn, TagSoundOff, TagMusicOn, TagMusicOff };

    void AddButtons(engine::Menu& menu);
    // These show the button for the present setting, and keep and return it.
    engine::Button& ShowSoundItem();
    engine::Button& ShowMusicItem();

    bool onKeyReleased1(engine::Key key);
    void menuContinueCallback();
    void menuRetryCallback(engine::Button& button);
    void menuLeaveCallback(engine::Button& button);
    void SoundOnCallBack();
    void SoundOffCallBack();
    void MusicOnCallBack();
    void MusicOffCallBack();
    void Act(engine::Button& button);
    void DelayJumpCallBack(int tag);
    void ReShowNotification();

    bool m_bBusy = false; ///< One action at a time: from the tap until the button has stopped wobbling.
    // Each pair shares one place.
    engine::Handle<engine::Button> m_pSoundOnItem;
    engine::Handle<engine::Button> m_pSoundOffItem;
    engine::Handle<engine::Button> m_pMusicOnItem;
    engine::Handle<engine::Button> m_pMusicOffItem;
    // The visible one of each pair.
    engine::Handle<engine::Button> m_pShownSoundItem;
    engine::Handle<engine::Button> m_pShownMusicItem;
};
