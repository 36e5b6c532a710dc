/*
 * Gives coins for a watched video and opens the free-gift panel. OfferFreeCoins adds the strip,
 * whose button starts the video through StartPanelVideo. The reward leads to GrantFreeCoins, which
 * counts the video, opens the award layer and parks the panel. When the award is over,
 * VideoAwardCallBack brings the panel back and decides whether the strip may stay.
 */
#include "panels/common/FreeCoins.h"

#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "shop/award/AwardLayer.h"
#include "ui/Ui.h"

#include <algorithm>

using namespace engine;

namespace panels {
namespace {

constexpr int kFreeCoins = 90;
/// Both the video's place and the coins' source in the analytics.
constexpr int kPlaceFreeCoins = 4;

bool AreFreeCoinsOnOffer()
{
    GameStatus().CheckDayVideo();
    return GameStatus().m_nOtherVideoMoney < Videos::m_nOtherVideoLimit && ui::IsVideoReady();
}

void VideoAwardCallBack(ui::ModalPanel& panel)
{
    panel.Unpark();
    // The video just watched may have used up the day's allowance, or no further one may be ready.
    // Otherwise the strip stays for another round.
    if (!AreFreeCoinsOnOffer()) {
        panel.RemoveChildByTag(kTagFreeCoinsOffer);
    }
}

void GrantFreeCoins(ui::ModalPanel& panel)
{
    CGameStatusMgr& status = GameStatus();
    // The count rises with the reward and not with the start, so a video that earns nothing does
    // not use up the allowance.
    status.SaveTodayOtherVideoMoney(SaturatingAdd(status.m_nOtherVideoMoney, 1));
    AwardLayer::Open(
        panel, AwardKindPlain, {{RewardCoins, 0, kFreeCoins}}, [&panel] { VideoAwardCallBack(panel); },
        AwardOfferTriple);
    CJniCALLMgr::instance()->SendDozaEvent(DozaEventCoinsGained, kPlaceFreeCoins, kFreeCoins, status.GetMoney());
    panel.Park(ui::ModalPanel::kNearParkPosition);
}

} // namespace

void OpenFreeGift(Node& panel, FreeGiftFrom from, int tag)
{
    ui::OpenOver<FreeGiftLayer>(panel, tag).SetFrom(from);
}

void ParkForFreeGift(ui::ModalPanel& panel, FreeGiftFrom from, int tag)
{
    // Parking comes first, so the panel is already waiting for the closing notice when the
    // free-gift panel opens.
    panel.ParkUntil(ui::notify::kFreeGiftClose);
    OpenFreeGift(panel, from, tag);
}

bool HasSibling(const Node& panel, int tag)
{
    return ui::ParentOrScene(panel).ChildByTag(tag) != nullptr;
}

void OfferFreeCoins(ui::ModalPanel& panel, ui::RewardedVideo& video, const FreeCoinsStyle& style)
{
    if (!AreFreeCoinsOnOffer()) {
        return;
    }
    // The button keeps references to both, so neither may be destroyed while the strip can still
    // be tapped.
    const auto menuVideoCallback = [&panel, &video] {
        StartPanelVideo(panel, video, kPlaceFreeCoins, [&panel] { GrantFreeCoins(panel); });
    };
    Node& strip =
        ui::AddSprite(panel, "shop/New/Shop_Ticrys1.png", {ui::ScreenCenter().x, style.y}, style.z, kTagFreeCoinsOffer);
    const float middle = strip.Height() / 2;
    Node& text = ui::AddSprite(strip, "shop/New/FreeCoin_Txt1.png", {241, middle});
    Node& button =
        ui::AddButton(strip, {.pictures = "shop/New/Shop_TicrysPrice_Free", .at = {style.buttonX, middle}, .tag = 1},
                      menuVideoCallback);
    constexpr float kInset = 14;
    // Keeps the button's right edge at least 14 inside the strip. With a strip 600 wide and a
    // button 120 wide, its middle goes no further right than 526.
    button.SetX(std::min(button.X(), strip.Width() - button.Width() / 2 - kInset));
    for (Node* part : {&strip, &text, &button}) {
        part->Faded(0).Run(Sequence(Delay(0.5f), FadeIn(0.2f)));
    }
}

void StartPanelVideo(Node& panel, ui::RewardedVideo& video, int place, Callback<> onRewarded)
{
    constexpr int kOfferPlacePanels = 10;
    // A second tap neither starts nor reports another video.
    if (video.IsPending()) {
        return;
    }
    CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventVideoOffer, kOfferPlacePanels);
    video.Start(panel, [onRewarded = std::move(onRewarded)] { onRewarded(); });
    CJniCALLMgr::instance()->SendDozaEvent(DozaEventVideoStarted, 1, place);
}

} // namespace panels
