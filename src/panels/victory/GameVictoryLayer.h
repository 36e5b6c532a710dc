#pragma once

#include "ui/ModalPanel.h"
#include "ui/RewardedVideo.h"

#include <memory>

namespace engine {
class Scene;
}

namespace panels {
class VictoryButtons;
class VictoryCash;
class VictoryResults;
} // namespace panels

/// Shows a won level, whose result is already stored, and hands the player on. The opener calls setScore, setCoins
/// and, if the level had a star bar, setStar and setAddStageFlag.
class GameVictoryLayer : public ui::ModalPanel {
public:
    static engine::Ref<engine::Scene> createScene();

    GameVictoryLayer();
    ~GameVictoryLayer() override;

    bool init() override;
    void setScore(int score);
    void setCoins(int coins);
    /// With `record`, a stamp follows the last star and `bonus` coins fly to the count.
    void setStar(int stars, int bonus, bool record);
    /// Whether the level was the player's newest.
    void setAddStageFlag(bool newStage);
    /// Flies cash that has already been credited to the counter.
    void ShowMoneyFlyUp(float amount);

    // Celebrations that the level does not ask for at present.
    void FlowerTimeSheduler();
    void ShakeScene(int times, float interval, float amplitude);
    /// Opens the rate prompt if it is due, and tells whether it was.
    bool DelayBackCallBack();

    /// A button's action or the cash video is under way; Next, Replay, Close and the cash video wait for it.
    bool m_bBusy = false;
    /// One for the coin bonus and the cash, so that one viewing cannot pay both.
    ui::RewardedVideo m_video;

private:
    void DelayShowRedScueduler();
    void OpenFirstEnvelope();
    bool onKeyReleased1(engine::Key key);

    bool m_bNewStage = false;
    std::unique_ptr<panels::VictoryResults> m_results;
    std::unique_ptr<panels::VictoryButtons> m_buttons;
    std::unique_ptr<panels::VictoryCash> m_cash;
};
