#pragma once

#include "ui/RewardedVideo.h"

namespace engine {
class Sprite;
}
namespace ui {
class RedDot;
}

namespace garden {

class TimeBar;
struct VideoOffer;

/// Opens a board over a mask on which a tap closes it again; there is one at a time.
engine::Sprite& OpenPanel(engine::Node& screen, const char* board);

/// The panels in which the player gets more waterings, seeds and visits, and the videos that pay for them.
class GardenPanels {
public:
    explicit GardenPanels(engine::Node& screen) : m_screen(screen) {}

    void ShowWaterRecover();
    void ShowSeedShop();
    void ShowVideoVisit();
    /// Spends a free visit, or offers a video when there is none.
    void Visit();

    /// These two bring an open panel up to date.
    void RefreshCountdown();
    void RefreshVideoCounts();

private:
    /// Adds the button in the state that the day's count and the supply of videos allow.
    engine::Handle<ui::RedDot> AddVideoButton(engine::Node& board, const VideoOffer& offer, int videosLeft,
                                              engine::Callback<> onTap);
    void PlayVideo(const VideoOffer& offer, engine::Callback<> grant);
    void VideoWaterCallBack();
    void VideoSeedCallBack();
    void VideoVisitCallBack();
    void VideoAwardCallBack();
    void BuySeedCallBack();
    void OfferFreeCoins();
    /// Brings the seed shop back from behind the free-coins panel.
    void ShowNotification();
    void PlacePanel(engine::Vec2 board, engine::Vec2 mask);

    engine::Node& m_screen;
    ui::RewardedVideo m_video;
    engine::Handle<TimeBar> m_pDayBar;
    engine::Handle<ui::RedDot> m_pSeedVideos;
    engine::Handle<ui::RedDot> m_pVisitVideos;
};

} // namespace garden
