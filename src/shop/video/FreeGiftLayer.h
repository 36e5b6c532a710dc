#pragma once

#include "ui/ModalPanel.h"

#include <memory>

namespace engine {
class Scene;
}

class DailyVideos;

/// Who opened the free-gift panel. It is only reported, when a video starts.
enum FreeGiftFrom : int {
    FreeGiftFromHome = 1,
    FreeGiftFromLives = 2,
    FreeGiftFromBoosterPurchase = 3,
    FreeGiftFromCoinCounter = 4,
    FreeGiftFromContinue = 5,
    FreeGiftFromUnlock = 6,
    FreeGiftFromTurntable = 7,
    FreeGiftFromHonours = 8,
};

/// Lives and coins for rewarded videos, and a gift box for watching all of a day's. Posts "show_ui_over" and
/// "free_gift_close" when it goes.
class FreeGiftLayer : public ui::ModalPanel {
public:
    static engine::Ref<engine::Scene> createScene();

    FreeGiftLayer();
    ~FreeGiftLayer() override;
    bool init() override;

    /// A FreeGiftFrom.
    void SetFrom(int from) { m_nFrom = from; }

private:
    void AddCaptions();
    void ReportVideo(int kind) const;
    void menuCloseCallback();

    int m_nFrom = FreeGiftFromHome;
    std::unique_ptr<DailyVideos> m_videos;
};
