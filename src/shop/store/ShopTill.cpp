/*
 * Carries one purchase or video at a time from the tap to the reward. A purchase keeps its product
 * in m_buying and covers the shop until an answer arrives; both answers go through EndPurchase,
 * which takes the product out again, so a repeated answer finds nothing to grant. The shop is
 * parked while the reward is shown and comes back through BringShopBack, which also has the
 * catalog update its view.
 */
#include "shop/store/ShopTill.h"

#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "core/GameTime.h"
#include "shop/award/AwardLayer.h"
#include "shop/award/DiamondFlight.h"
#include "shop/packs/Payments.h"
#include "shop/store/CoinCountUp.h"
#include "shop/store/ShopLayer.h"
#include "ui/Ui.h"

using namespace engine;
using Sort = shop::Product::Sort;

namespace {

constexpr int kTagTouchMask = 13334;
constexpr int kCoinSourceShopVideo = 4;

/// The first value of FireBaseEventShopPurchase.
enum ShopReport : int {
    ShopPaid = 1,
    ShopPaidAtStage = 2,
    ShopStartedInFullView = 3,
    ShopStartedInFoldedView = 4,
    ShopPaidInFullView = 5,
    ShopPaidInFoldedView = 6,
    ShopPaidWithBalance = 7,
};

void Report(int event, int a = 0, int b = 0)
{
    CJniCALLMgr::instance()->SendFireBaseEvent(event, a, b);
}

} // namespace

void ShopTill::BuyItemCallBack(int tag)
{
    // While either is pending, a tap is dropped before the click sound. An unknown tag gets the
    // click and nothing else.
    if (m_purchase.IsPending() || m_video.IsPending()) {
        return;
    }
    ui::PlayClick();
    if (tag == shop::kTagFreeVideo) {
        StartVideo();
    } else if (std::optional<shop::Product> product = shop::FindProduct(tag)) {
        StartPurchase(std::move(*product));
    }
}

// Purchases

void ShopTill::StartPurchase(shop::Product product)
{
    // Kept apart because product is moved from on the next line and the index is still needed
    // after that. m_buying must be filled before Start, since both callbacks look for the product
    // there.
    const int index = product.index;
    m_buying = std::move(product);
    ShowTouchMask(true);
    CJniCALLMgr::instance()->SetBuyStatus();
    m_purchase.Start(
        m_shop, index, [this] { PaySuccessNotification(); }, [this] { PayFailureNotification(); });
    Report(FireBaseEventShopPurchase, m_shop.Catalog().IsFolded() ? ShopStartedInFoldedView : ShopStartedInFullView,
           index);
}

std::optional<shop::Product> ShopTill::EndPurchase()
{
    m_purchase.Cancel();
    ShowTouchMask(false);
    return std::exchange(m_buying, std::nullopt);
}

void ShopTill::ShowTouchMask(bool show)
{
    // The old cover goes first, so that showing it twice leaves one.
    m_shop.RemoveChildByTag(kTagTouchMask);
    if (show) {
        ui::AddTouchCover(m_shop, 21000000, kTagTouchMask).SwallowTouches();
    }
}

void ShopTill::PayFailureNotification()
{
    if (const std::optional<shop::Product> product = EndPurchase()) {
        GameStatus().UpdateMoneyPayInfo(product->index, 0);
    }
}

void ShopTill::PaySuccessNotification()
{
    const std::optional<shop::Product> product = EndPurchase();
    if (!product) {
        return;
    }
    m_shop.Catalog().RemoveBanner();
    switch (product->sort) {
    case Sort::CoinOffer:
    case Sort::PackOffer: GrantOffer(*product); break;
    case Sort::TimedPack: GrantTimedPack(*product); break;
    case Sort::Piggy: GrantPiggy(); break;
    }
    // The piggy's product has no goods, so for it this call gets an empty list.
    payments::ReportGoods(product->goods, product->index);
}

void ShopTill::GrantOffer(const shop::Product& product)
{
    // Read before the sale is recorded and the goods are shown, so neither step can alter the
    // reported band: 1200 coins report as band 3.
    Report(FireBaseEventShopPurchase, ShopPaidWithBalance, shop::BalanceBand(GameStatus().GetMoney()));
    payments::Record(product.index);
    Report(product.sort == Sort::CoinOffer ? FireBaseEventCoinOfferPaid : FireBaseEventPackOfferPaid);
    Post(ui::notify::kCloseUiOver);
    ShowGoods(product.goods, ui::kTagRewardPanel);
    Report(FireBaseEventShopPurchase, ShopPaid, product.index);
    Report(FireBaseEventShopPurchase, ShopPaidAtStage, GameStatus().GetReachStage());
    Report(FireBaseEventShopPurchase, m_shop.Catalog().IsFolded() ? ShopPaidInFoldedView : ShopPaidInFullView,
           product.index);
}

void ShopTill::GrantTimedPack(const shop::Product& product)
{
    payments::RecordPack(product.packKind, product.index);
    ShowGoods(product.goods, AwardLayer::kTagOverPanel);
}

// Pays with a count-up on the coin label in place of the reward panel. The callback goes straight
// to BringShopBack, so the two notices of BugItemShowCallBack are not posted on this path.
void ShopTill::GrantPiggy()
{
    m_shop.Add<CoinCountUp>(m_shop.MoneyLabel(), payments::BreakPiggy(), [this] { BringShopBack(); });
    payments::ShowPiggyOpening(m_shop);
    m_shop.Park(ShopLayer::kNearParkPosition);
}

// The free video

void ShopTill::StartVideo()
{
    const ItemList goods = ShopItemGoods(shop::kTagFreeVideo);
    if (!goods.empty()) {
        // The goods are copied into the callback because the local list ends with this method.
        m_video.Start(m_shop, [this, goods] { GrantVideo(goods); });
        GameStatus().AddPlayClick(ClickShopPurchase);
    }
}

void ShopTill::GrantVideo(const ItemList& goods)
{
    Report(FireBaseEventShopVideo);
    Post(ui::notify::kCloseUiOver);
    for (const sItemOutInfo& item : goods) {
        if (item.Type == RewardCoins) {
            Report(FireBaseEventCoinsGained, kCoinSourceShopVideo, item.Count);
        }
    }
    Report(FireBaseEventVideoReward, 0, 1);
    ShowGoods(goods, ui::kTagRewardPanel);
    // HasFreeVideoLeft in ShopTiles.cpp reads both values: the count against the limit of five,
    // and the time to tell whether that count is still today's.
    GameStatus().SaveTodayUseFreeVideoTimes(SaturatingAdd(GameStatus().m_nTodayFreeVideoTimes, 1));
    GameStatus().SaveLastFreeVideoTime(GameTime());
}

// The reward panel

void ShopTill::ShowGoods(const ItemList& goods, int panelTag)
{
    AwardLayer::Open(
        m_shop, AwardKindPlain, goods, [this] { BugItemShowCallBack(); }, AwardOfferNone, panelTag);
    m_shop.Park(ShopLayer::kNearParkPosition);
}

void ShopTill::BugItemShowCallBack()
{
    Post(ui::notify::kShowUiOver);
    Post(ui::notify::kShopClose);
    BringShopBack();
}

void ShopTill::BringShopBack()
{
    m_shop.Unpark();
    m_shop.Catalog().DoUpdateShow();
}
