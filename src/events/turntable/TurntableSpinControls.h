#pragma once

#include "engine/scene/Node.h"
#include "ui/RewardedVideo.h"

namespace engine {
class Button;
}

class PinkAwardLayer;

/// The spin buttons, and a spin from the tap on one until the wheel stops.
class TurntableSpinControls {
public:
    explicit TurntableSpinControls(PinkAwardLayer& screen) : m_screen(screen) {}

    /// The day that spins count on. It does not follow the clock while the screen is open.
    void SetDayIndex(int day) { m_nDayIndex = day; }
    void UpdateShowButton();
    /// A video is awaited or a spin is under way.
    bool IsBusy() const { return m_bBusy; }
    /// The coin or free spin; null when it is not on offer.
    engine::Button* SpinButton() const;

private:
    engine::Button& AddButton(const char* normal, const char* pressed, float y,
                              engine::Callback<engine::Button&> onTap);
    void AddSpinButton(float y);
    void AddVideoButton(float y);
    bool MayStart();
    void BuyItemCallBack(engine::Button& sender);
    bool PayForSpin(const engine::Button& sender);
    void ClickVideoCallBack(engine::Button& sender);
    void GrantVideoSpin();
    void CoinMoveOverCallBack(engine::Vec2 at);
    void DrawAndTurn();
    void StartRotate(int slot);
    void ShowAddPower();

    PinkAwardLayer& m_screen;
    engine::Handle<engine::Button> m_pSpinButton;
    engine::Handle<engine::Button> m_pVideoButton;
    ui::RewardedVideo m_video;
    engine::Vec2 m_vVideoButtonPos;
    int m_nDayIndex = 0;
    bool m_bBusy = false;
    bool m_bCoinSpin = true; ///< Or free; false for a video spin.
};
