/*
 * Builds the free-gift panel with its board, close button and two alternating captions, and leaves
 * the rest to the DailyVideos that it owns. That object works on this panel's board and calls back
 * through a hook when a video starts, which is then reported.
 */
#include "shop/video/FreeGiftLayer.h"

#include "core/CJniCALLMgr.h"
#include "shop/video/DailyVideos.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

// The first value of FireBaseEventVideoOffer.
constexpr int kOfferCoins = 1;
constexpr int kOfferLife = 2;

} // namespace

Ref<Scene> FreeGiftLayer::createScene()
{
    return MakeScene<FreeGiftLayer>();
}

FreeGiftLayer::FreeGiftLayer()
    : m_videos(std::make_unique<DailyVideos>(*this, DailyVideoRules{},
                                             DailyVideos::Hooks{.onStarted = [this](int kind) { ReportVideo(kind); }}))
{
}

// Defined here because the header only declares DailyVideos, and the unique_ptr needs the whole
// type to delete it.
FreeGiftLayer::~FreeGiftLayer() = default;

bool FreeGiftLayer::init()
{
    Dim();
    Sprite& board = PopIn("FreeGift/FreeGift_Board.png", 540);
    ui::AddButton(board, {.pictures = "FreeGift/FreeGift_Close", .at = {466, 514}}, [this] { menuCloseCallback(); });
    AddCaptions();
    m_videos->Show();
    return true;
}

void FreeGiftLayer::AddCaptions()
{
    const Vec2 at{Board().Width() / 2, 76};
    // Both loops last eight seconds. The sprites run the same halves in opposite order, so one
    // caption fades in while the other fades out.
    const Action leave = Sequence(Delay(3), FadeOut(1));
    const Action arrive = Sequence(Delay(3), FadeIn(1));
    ui::AddSprite(Board(), "FreeGift/FreeGift_Progress_Txt1.png", at, 1).Run(Forever(Sequence(leave, arrive)));
    ui::AddSprite(Board(), "FreeGift/FreeGift_Progress_Txt2.png", at, 1).Faded(0).Run(Forever(Sequence(arrive, leave)));
}

void FreeGiftLayer::ReportVideo(int kind) const
{
    CJniCALLMgr& java = *CJniCALLMgr::instance();
    java.SendDozaEvent(DozaEventVideoStarted, 1, kind);
    // m_nFrom is read when a video starts, so SetFrom may be called after the panel is built.
    java.SendFireBaseEvent(FireBaseEventVideoOffer, kind == DailyVideoCoins ? kOfferCoins : kOfferLife, m_nFrom);
}

void FreeGiftLayer::menuCloseCallback()
{
    m_videos->Leave();
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventInterstitial, 0, InterstitialFreeGift);
}
