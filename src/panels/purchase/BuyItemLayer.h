#pragma once

#include "ui/ModalPanel.h"
#include "ui/RewardedVideo.h"

namespace engine {
class Scene;
} // namespace engine

namespace ui {
class CoinCounter;
}

/// Sells one kind of booster to a player who has none: three for coins, or one for a video.
/// Boosters 1 to 4 have the coin layout, which posts `kBuyClose` however it ends; the others have the store layout.
class BuyItemLayer : public ui::ModalPanel {
public:
    static engine::Ref<engine::Scene> createScene();

    bool init() override;
    /// Call it once, after adding the panel.
    void InitWithItem(int itemId);

    // No button of the two layouts leads to these.
    void GetItemCallBack(const engine::Node& sender);
    void HandleNoEnoughMoney();
    void HandleNoDiamond();
    void PlayGoBackCallBack();

private:
    enum class Payment { NoPrice, TooDear, Affordable };

    void CloseCallBack();
    Payment CheckPayment() const;
    // In these, a price of 0 stands for a video.
    void Grant(int count, int price) const;
    void ReportGained(int price) const;

    void AddCoinLayout();
    void MoneyBuyCallBack();
    void menuVideoCallback1();
    void CloseWithBoosters(int count, int price);

    void AddStoreLayout();
    void DelayJumpCallBack(void (BuyItemLayer::*action)());
    void DiamondBuyCallBack();
    void BuyDiamondCallBack();
    void ShowBought(int count, int price);

    int m_nItemId = 0;
    engine::Handle<ui::CoinCounter> m_pCoinCounter;
    ui::RewardedVideo m_video; ///< One for all the buttons, so that one viewing cannot pay two of them.
};
