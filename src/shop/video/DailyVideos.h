#pragma once

#include "engine/text/Label.h"
#include "shop/video/DailyVideoRules.h"
#include "ui/RewardedVideo.h"

#include <array>

namespace engine {
class ProgressBar;
}

namespace ui {
class ModalPanel;
}

/// The day's life and coin videos on a panel's board: a slot for each, the bar that they fill, and the gift box at
/// its end. The panel parks while a reward is shown, and closes once the gift has been.
class DailyVideos {
public:
    struct Hooks {
        /// A video has started; the panel reports it.
        engine::Callback<DailyVideoKind> onStarted{};
        /// If set, takes a watched video in place of the life or the coins.
        engine::Callback<> onWatched{};
    };

    DailyVideos(ui::ModalPanel& panel, const DailyVideoRules& rules, Hooks hooks);

    /// Builds everything on the panel's board and starts the timers.
    void Show();
    /// Tells the panel's opener, and closes the panel.
    void Leave();

private:
    struct Slot {
        VideoSlotState::Look look{};
        engine::Handle<engine::Node> node;
    };

    void UpdateButtonInfo();
    void UpdateSlot(DailyVideoKind kind, bool videoReady);
    engine::Node& AddSlotNode(DailyVideoKind kind, VideoSlotState::Look look);
    void AddProgress();
    void AddGiftBox();

    void menuVideoCallback(DailyVideoKind kind);
    void Grant(DailyVideoKind kind);
    void VideoAwardCallBack();
    void ShowProcessAction();
    void AddPercentageSheduler();
    void ProcessOverCallBack();

    void menuEnterCallback(engine::Vec2 boxPosition);
    void ShowDailyVideoAward();
    void TodayVideoAwardCallBack();

    ui::ModalPanel& m_panel;
    DailyVideoRules m_rules;
    Hooks m_hooks;
    std::array<Slot, 2> m_slots;
    engine::Handle<engine::Node> m_pGiftBoxItem;
    engine::Handle<engine::ProgressBar> m_pProgress;
    engine::Handle<engine::Label> m_pCountLabel;
    ui::RewardedVideo m_video;
};
