#pragma once

#include "cash/envelope/EnvelopeKinds.h"
#include "engine/scene/Scene.h"
#include "ui/ModalPanel.h"
#include "ui/RewardedVideo.h"

class DailyVideos;
class LevelEnvelopeRequest;

/// A red envelope with a little cash in it, to be claimed, earned with a video or given up. Open it, then fill it
/// with ShowContent.
class FreeGetMoneyLayer : public ui::ModalPanel {
public:
    enum Opener : int { FromTap = 1, FromMapArrival = 2 };

    static engine::Ref<engine::Scene> createScene();

    FreeGetMoneyLayer();
    ~FreeGetMoneyLayer() override;

    bool init() override;

    void SetFrom(int from) { m_nFrom = from; }
    /// `kind` is an EnvelopeKind, and `amount` in yuan.
    void ShowContent(int kind, float amount);

    /// Has the back-end open the current level's envelope, and shows what it paid in place of the board.
    void DoRequestLevelMoney();
    /// Shows the day's videos in place of the board; a watched one earns the envelope.
    void ShowDailyVideos();

    /// The video button without its analytics. False while a video is in play.
    bool StartPlayVideo();
    void menuOnlineGetCallback() { StartPlayVideo(); }
    /// Throws the on-line envelope away and starts the wait for the next.
    void menuOnlineCloseCallback();

private:
    void AddButtons();
    void ShowVideoButton(bool ready);
    void LoadingVideoSheduler();

    void TakePlainChoice();
    void menuCloseCallback();
    void menuGiveUpCallback();
    void menuGiveUpCallback1();
    void menuDirectGetDailyCallback();
    void menuDirectGetLuckyCallback();
    void menuNewPlayerGetCallback();
    void menuOpenCallback();

    void GrantVideo();
    void LoseEnvelope();
    void ReportCash(CashSource source) const;

    // The closing animation; false if the panel is closing already.
    bool CloseEmptyHanded();
    bool CloseWithCash();
    void DeleteAllCallBack();
    void DeleteAndShowMoneyCallBack();

    float m_fRedValue = 0;
    int m_nRedType = 0;
    int m_nFrom = FromTap;
    const EnvelopeLook* m_pLook = nullptr;
    engine::Handle<engine::Node> m_pMenu;
    engine::Handle<engine::Node> m_pVideoButton;
    ui::RewardedVideo m_video;
    std::unique_ptr<LevelEnvelopeRequest> m_pLevelRequest;
    std::unique_ptr<DailyVideos> m_pDailyVideos;
};
