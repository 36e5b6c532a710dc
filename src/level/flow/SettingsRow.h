#pragma once

#include "engine/nodes/Button.h"
#include "level/LevelOwner.h"

/// Sets the time scale to the stored game speed.
void ApplyGameSpeed();

/// The pause button, and the row of sound, music, speed and leave buttons.
class SettingsRow : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    enum class SpeedButton { Tutorial = 0, Row = 1, Settings = 2 };

    void ShowPauseBtn();
    void Remove();
    /// Closes the row if it is open, and else opens the pause panel.
    void OnBackKey();
    void SettingOnCallBack();
    void DoOpenSetting();
    void DoCloseSetting();
    /// Opens the pause panel and, unlike the button, stops the level until `NotifyResume`.
    void menuCloseCallback();
    void NotifyResume();
    /// Writes the game speed on a button.
    static void UpdateNumberToButton(engine::Node& button, SpeedButton kind);
    /// Shows the game speed above a button for two seconds.
    static void UpdateSpeedNotice(engine::Node& button);

private:
    /// Two buttons in one place, of which the one for the present setting shows.
    struct Switch {
        engine::Handle<engine::Button> on;
        engine::Handle<engine::Button> off;

        engine::Button& Shown(int status) const { return status == 1 ? *on : *off; }
        void Show(int status) const;
    };

    engine::Button& AddRowButton(const char* pictures, float x, engine::Callback<engine::Button&> onTap);
    std::vector<engine::Button*> RowButtons() const;
    void SettingOffCallBack();
    void SwitchSound(int status);
    void SwitchMusic(int status);
    void SettingSpeedUpCallBack(engine::Node& button);

    engine::Handle<engine::Node> m_pMenu;
    engine::Handle<engine::Button> m_pPauseBtn;
    engine::Handle<engine::Button> m_pSettingOffBtn;
    engine::Handle<engine::Button> m_pSpeedUpBtn;
    engine::Handle<engine::Button> m_pLeaveBtn;
    engine::Handle<engine::Node> m_pSettingBoard;
    Switch m_Sound;
    Switch m_Music;
};
