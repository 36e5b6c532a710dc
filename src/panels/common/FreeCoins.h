#pragma once

#include "shop/video/FreeGiftLayer.h"
#include "ui/ModalPanel.h"
#include "ui/RewardedVideo.h"

/// The two ways in which a panel leads a player who is short of coins to more.
namespace panels {

/// What the level boards, the continue panel and the store layout tag the free-gift panel with.
inline constexpr int kTagFreeGift = 102;

/// Opens the free-gift panel just above `panel`.
void OpenFreeGift(engine::Node& panel, FreeGiftFrom from, int tag = engine::kNoTag);
/// The same, while `panel` waits out of sight until it has closed.
void ParkForFreeGift(ui::ModalPanel& panel, FreeGiftFrom from, int tag = engine::kNoTag);
/// Whether a screen with the tag stands beside the panel.
bool HasSibling(const engine::Node& panel, int tag);

inline constexpr int kTagFreeCoinsOffer = 103;

struct FreeCoinsStyle {
    float y = 0; ///< In the window.
    int z = 1;
    float buttonX = 0; ///< Or as far right as the strip allows.
};

/// Adds the strip that gives 90 coins for a video, if the day has such videos left and one is ready.
/// `video` must be a member of `panel`.
void OfferFreeCoins(ui::ModalPanel& panel, ui::RewardedVideo& video, const FreeCoinsStyle& style);

/// Starts and reports a video of the continue or booster purchase panel, unless one is pending.
void StartPanelVideo(engine::Node& panel, ui::RewardedVideo& video, int place, engine::Callback<> onRewarded);

} // namespace panels
