/*
 * Checks the store from its product table to its till, its timed offers and the coins that fly to
 * the balance. The tests change the shared configuration or the saved offers before they open the
 * shop, then work through its Till, Catalog and CoinFly or tap its buttons. Purchases and videos
 * are seen only as events counted by the scripted Java side.
 */
#include "core/CGameStatusMgr.h"
#include "core/GameTime.h"
#include "data/CConfigFileMgr.h"
#include "harness/PlayerSetup.h"
#include "shop/store/ShopLayer.h"
#include "support/ScreenTest.h"

using namespace engine;

namespace {

class ShopTest : public ScreenTest {
protected:
    // Notes the first visit before adding the layer. The guide test adds the layer directly
    // instead, because it needs the guide to appear.
    static ShopLayer& OpenShop()
    {
        GameStatus().SaveFirstEnterShop();
        return RunningScene().Add<ShopLayer>();
    }

    // A reference to the shared configuration, not a copy: what a test erases here, the shop will
    // lack.
    static sEconomicData& Economy() { return CConfigFileMgr::instance()->getEcnomicInfo(); }
};

TEST_F(ShopTest, TagsSellTheStoresProducts)
{
    // Indexes do not simply follow the tags: 1002 has 16, but 1003 has 13.
    const std::pair<int, int> products[]{{1, 0},     {6, 5},     {21, 6},    {26, 11},   {1001, 12},
                                         {1002, 16}, {1003, 13}, {1005, 15}, {1006, 17}, {1009, 20},
                                         {1010, 22}, {1015, 37}, {1039, 39}};
    for (const auto& [tag, index] : products) {
        EXPECT_EQ(shop::FindProduct(tag).value().index, index) << tag;
    }
    // Tags just outside the runs that are sold, such as 7 after 6 and 20 before 21.
    for (const int tag : {0, 7, 20, 27, 1000, 1016}) {
        EXPECT_FALSE(shop::FindProduct(tag)) << tag;
    }
    EXPECT_EQ(shop::FindProduct(1012).value().goods, ItemList{Economy().GiftBoxs[12][1]});
}

TEST_F(ShopTest, GoodsThatTheConfigurationLacksStartNothing)
{
    Economy().ShopItems.erase(0);
    Economy().ShopItems.erase(1);
    Economy().GiftBoxs.erase(1);
    // Tag 1012 sells GiftBoxs[12][1], so 1010 looks for the second entry of box 10, which this
    // cuts off.
    Economy().GiftBoxs[10].resize(1);
    ShopLayer& shop = OpenShop();
    for (const int tag : {0, 1, 1001, 1010}) {
        shop.Till().BuyItemCallBack(tag);
    }
    shop.CoinFly().DoGetDiamondShow(1);
    EXPECT_FALSE(shop.CoinFly().IsFlying());
    EXPECT_EQ(m_java.CountOf(AdsEventPlayRewardedVideo), 0);
    EXPECT_EQ(m_java.CountOf(AdsEventStartPurchase), 0);

    // The till is still free, for one purchase at a time.
    shop.Till().BuyItemCallBack(2);
    shop.Till().BuyItemCallBack(3);
    EXPECT_EQ(m_java.CountOf(AdsEventStartPurchase), 1);
}

TEST_F(ShopTest, APackExpiresOnlyWhereItsTileIsShown)
{
    const int now = GameTime();
    GameStatus().m_newPlayerOffer = {1, now, 2, now};
    GameStatus().m_piggyOffer = {39, now, 100, now};
    // Has the same times as the new player's offer, but its tile is not on show. That it keeps its
    // ID below shows that time alone does not end an offer.
    GameStatus().m_bigSaleOffer = {10, now, 2, now};
    ShopLayer& shop = OpenShop();
    m_game.Wait(0.5);
    EXPECT_FALSE(dev::IsVisible("*BigSale1.png"));
    EXPECT_FALSE(dev::IsVisible("*Shop_Pack1.png"));

    m_game.Wait(3.1);
    EXPECT_TRUE(dev::IsVisible("00:00:00"));
    EXPECT_EQ(GameStatus().m_newPlayerOffer.ID, OfferSlot::kNone);
    EXPECT_EQ(GameStatus().m_bigSaleOffer.ID, 10);

    // The offer's ID is already cleared while a clock still stands at zero; the tiles are looked
    // at again only after this refresh.
    shop.Catalog().DoUpdateShow();
    m_game.Wait(0.5);
    EXPECT_FALSE(dev::IsVisible("*WelcomPack.png"));
    EXPECT_TRUE(dev::IsVisible("*GoldenPiggy.png"));
    EXPECT_TRUE(dev::IsVisible("*Shop_Pack1.png"));
}

TEST_F(ShopTest, FlightsPayTheWholeAmountAndHoldTheShopOpen)
{
    Economy().ShopItems[1].Value = {{RewardCoins, 0, 100}};
    dev::SetCoins(0);
    const int diamonds = GameStatus().GetDiamond();
    // A handle, because the test asks about the layer after it has closed.
    const Handle<ShopLayer> shop = OpenShop();
    shop->CoinFly().DoGetDiamondShow(1);
    shop->CoinFly().FlyDiamonds(1);
    // Comes while both flights are under way and must be ignored; the same call closes the shop
    // once they have landed.
    shop->CloseCallBack();
    m_game.Wait(1);
    EXPECT_EQ(GameStatus().GetMoney(), 100);
    EXPECT_EQ(GameStatus().GetDiamond(), diamonds + 100);
    ASSERT_TRUE(shop.IsChild());
    shop->CloseCallBack();
    EXPECT_FALSE(shop.IsChild());
}

TEST_F(ShopTest, AGuideNeverLeavesTheShopBlocked)
{
    std::vector<StepInfo>& steps = CConfigFileMgr::instance()->getGuideInfo()[10003].front().Steps;
    // Copied, since steps refers to the configuration itself and is cleared below.
    const StepInfo pointing = steps.back();
    const auto closes = [this](const Handle<ShopLayer>& shop) {
        TapOn("*Shop_Close_0.png");
        return !shop.IsChild();
    };

    steps.clear();
    EXPECT_TRUE(closes(RunningScene().Add<ShopLayer>()));

    // The second step has nothing left to point at.
    steps = {pointing, pointing};
    const Handle<ShopLayer> shop = RunningScene().Add<ShopLayer>();
    m_game.Wait(1.5);
    // Takes away what the first step points at. The second, equal step then has no target, and a
    // tap anywhere must get past it.
    TapOn("*Shop_MoreOffers.png");
    m_game.Wait(0.1);
    EXPECT_TRUE(dev::IsVisible("Guide/TouchScreen.png"));
    Tap();
    EXPECT_TRUE(closes(shop));
}

} // namespace
