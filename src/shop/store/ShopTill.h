#pragma once

#include "shop/store/ShopProducts.h"
#include "ui/Purchase.h"
#include "ui/RewardedVideo.h"

class ShopLayer;

/// Takes a tap on one of the shop's buttons through the store's dialog, or a video, to the goods; one at a time.
class ShopTill {
public:
    explicit ShopTill(ShopLayer& shop) : m_shop(shop) {}

    void BuyItemCallBack(int tag);

    /// Settle the purchase under way. The poll calls them; a store that announces its answers could as well.
    void PaySuccessNotification();
    void PayFailureNotification();

private:
    void StartPurchase(shop::Product product);
    /// The product that was being bought, if any.
    std::optional<shop::Product> EndPurchase();
    void ShowTouchMask(bool show);
    void GrantOffer(const shop::Product& product);
    void GrantTimedPack(const shop::Product& product);
    void GrantPiggy();

    void StartVideo();
    void GrantVideo(const ItemList& goods);

    void ShowGoods(const ItemList& goods, int panelTag);
    void BugItemShowCallBack();
    void BringShopBack();

    ShopLayer& m_shop;
    std::optional<shop::Product> m_buying;
    ui::Purchase m_purchase;
    ui::RewardedVideo m_video;
};
