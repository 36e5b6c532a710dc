/*
 * Puts the shop together from a top bar with balance and close button, the catalogue and the
 * guide, and handles its closing. The balance label is shared: the catalogue and the coin flight
 * refresh it through ShowBalance.
 */
#include "shop/store/ShopLayer.h"

#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "shop/packs/GiftLayer.h"
#include "shop/video/FreeGiftLayer.h"
#include "ui/Ui.h"
#include "ui/routes/LevelRoutes.h"

using namespace engine;

namespace {

/// A parent with this child follows the shop with the free gifts.
constexpr int kTagHomeOverlay = 10001;
constexpr int kTagBareGiftPanel = 105;

} // namespace

Ref<Scene> ShopLayer::createScene()
{
    return MakeScene<ShopLayer>();
}

bool ShopLayer::init()
{
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventBannerState, BannerShown);
    ui::PlaySound("sound/New/ShopPanelOut.mp3");
    // Nothing else covers the screen while the piggy's coins are counted.
    SetSwallowsWhileParked(true);
    Dim({.picture = ui::kBlackMask, .tag = ui::kTagAltMask, .fadeIn = ui::kMaskFadeSeconds});
    // Has to precede the catalogue, whose BeginView calls ShowBalance and so needs the label. The
    // guide comes last, since its steps look for the catalogue's More Offers button.
    AddTopBar();
    m_catalog.AddFirstScroll();
    m_guide.Prepare();
    return true;
}

void ShopLayer::AddTopBar()
{
    const float y = ui::ScreenTop() - ui::SafeBorder().x - 40;
    Sprite& counter =
        ui::AddSprite(*this, "shop/New/Shop_ShowTicrys.png", {5, y}, 1000, ui::kTagAltMask).Anchored(anchors::kLeft);
    m_pMoneyLabel = ui::AddLabel(
        counter, {.font = "shop/New/Shop_ShowTicrysFont.fnt", .at = counter.Center() + Vec2(17, 5), .kerning = -1},
        GameStatus().GetMoney());
    ui::AddButton(*this, {.pictures = "shop/New/Shop_Close", .at = {WindowSize().width - 35, y}},
                  [this] { CloseCallBack(); });
}

void ShopLayer::ShowBalance()
{
    m_pMoneyLabel->SetText(std::to_string(GameStatus().GetMoney()));
}

void ShopLayer::CloseCallBack()
{
    // Flying coins are credited only on landing, so the shop stays open until they have arrived.
    if (m_coinFly.IsFlying()) {
        return;
    }
    CloseNow([this] {
        ui::PlaySound(ui::kSoundClose);
        Post(ui::notify::kShowUiOver);
        Post(ui::notify::kShopClose);
        CGameStatusMgr& status = GameStatus();
        // The free gifts open only when CheckNextShowBestGifts answers that there is no best gift
        // and a video can still earn an award.
        if (status.CheckNextShowBestGifts() == Offers::kNoBestGift &&
            ui::ParentOrScene(*this).ChildByTag(kTagHomeOverlay) && status.CheckHaveVideoCanAward()) {
            Post(ui::notify::kCloseUiOver);
            ui::OpenOver<FreeGiftLayer>(*this);
        }
    });
}

void ShopLayer::DelayVedioCallBack(const Node& node)
{
    // SetAndShowGiftType is not called here, so this opens the bare mask that a tap closes.
    ui::OpenOver<GiftLayer>(node, kTagBareGiftPanel);
}

void ShopLayer::PlayGoBackCallBack()
{
    routes::GoToLevel();
}

void ShopLayer::VisibleCallBack(Node& node)
{
    node.Run(FadeIn(0.5f));
}

void ShopLayer::menuVedioCallback()
{
    ui::PlayClick();
}
