#pragma once

#include "ui/Purchase.h"

namespace engine {
class Label;
}

namespace ui {
class ModalPanel;
class RewardedVideo;
} // namespace ui

namespace panels {

/// The continue panel's coin counter, which counts up when the piggy bank opens.
inline constexpr int kTagCoinCounter = 104;
inline constexpr float kCoinRefreshSeconds = 0.2f;

/// Sells a real-money pack, or the piggy bank, from the continue panel. The panel shows no such offer at present.
class ContinuePacks {
public:
    static constexpr int kNoGift = 0;
    static constexpr int kPiggyBank = 39;

    ContinuePacks(ui::ModalPanel& panel, const ui::RewardedVideo& video) : m_panel(panel), m_video(video) {}

    /// `option` chooses among the three sizes of a big sale.
    void BuyItemCallBack(int option);
    void PaySuccessNotification();
    void PayFailureNotification();
    void ShowTouchMask(bool shown);
    void GiftMoreInfoCallBack();
    /// Writes the time that the pack stays on offer, and ends the offer when none is left.
    void CheckTimeScheduleSelector(engine::Label& timeLabel);

    int m_nGiftType = kNoGift;

private:
    void EndPurchase();
    void OpenPiggyBank();
    void GrantPack();

    ui::ModalPanel& m_panel;
    const ui::RewardedVideo& m_video;
    ui::Purchase m_purchase;
    int m_nOption = 0;
};

} // namespace panels
