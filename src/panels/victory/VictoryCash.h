#pragma once

#include "engine/scene/Node.h"

class GameVictoryLayer;

namespace engine {
class Label;
class ProgressBar;
} // namespace engine

namespace panels {

class CashProgress;

/// The cash rewards on the victory panel: the counter at the top, and on the board the next withdrawal with the video
/// that brings it nearer.
class VictoryCash {
public:
    explicit VictoryCash(GameVictoryLayer& panel);

    /// Puts the stand-by picture in the place of the video button, for good.
    void WithdrawVideo();
    void ShowMoneyFlyUp(float amount);
    /// Opens the cash-out list for the first degree that is due and has not opened it before.
    void AnnounceDueDegree();

private:
    void AddCounter();
    void AddBlock(const CashProgress& progress, int degree);
    void AddBlockButtons(engine::Vec2 at);
    void ShowPercent(int percent);
    void GetCashCallBack();
    void Announce(int degree);
    void CheckCashValueSelector();
    void SpeedUpCallBack();
    void Pay();
    void MoneyMoveOverCallBack();

    GameVictoryLayer& m_panel;
    engine::Handle<engine::Label> m_pCashLabel;
    engine::Handle<engine::Node> m_pProfileCashItem;
    engine::Vec2 m_ptCashTarget;
    // The block's; null while there is no degree to work towards.
    engine::Handle<engine::Node> m_pCashVideoItem;
    engine::Handle<engine::Node> m_pCashVideoIdleItem;
    engine::Handle<engine::Node> m_pBoardCashItem;
    engine::Handle<engine::ProgressBar> m_pBar;
    engine::Handle<engine::Label> m_pPercentLabel;
    int m_nShownDegree = 0;
    float m_fVideoCash = 0; ///< What the running video will pay.
};

} // namespace panels
