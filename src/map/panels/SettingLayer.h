#pragma once

#include "engine/nodes/Button.h"
#include "engine/scene/Scene.h"
#include "ui/ModalPanel.h"

/// Music, sound and game speed, the language board and the way to the gift-code panel.
class SettingLayer : public ui::ModalPanel {
public:
    static inline engine::Handle<SettingLayer> p_sGameLayer;

    static engine::Ref<engine::Scene> createScene();

    bool init() override;

    /// Leaves for the title screen.
    void HomeCallBack();
    /// Comes back from being parked, with the mask at its darkest.
    void ShowNotification();

private:
    void AddSwitches(engine::Node& menu);
    void AddEntries(engine::Node& menu);
    void AddCaption(int wordId, const std::string& value, float size, float lineWidth, float y);
    void ShowSwitches();

    void SoundOnCallBack();
    void SoundOffCallBack();
    void MusicOnCallBack();
    void MusicOffCallBack();
    static void SpeedCallBack(engine::Node& button);
    void ShowNeedUnlock();
    void CodeCheckCallBack();
    void CloseCallBack();

    void ShowLanguage();
    void AddLanguages(engine::Node& board);
    static void ChangeLanguageCallBack(engine::Node& button);
    void CannotChangeLanguageCallBack();
    void LanguageCloseCallBack();

    engine::Handle<engine::Button> m_pSoundOnBtn;
    engine::Handle<engine::Button> m_pSoundOffBtn;
    engine::Handle<engine::Button> m_pMusicOnBtn;
    engine::Handle<engine::Button> m_pMusicOffBtn;
};
