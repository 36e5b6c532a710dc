/*
 * Builds the shop's permanent tiles: a picture, a button whose tag says what it sells, and a
 * shared fade and bounce that starts after the tile's delay. A tap on a buying button passes that
 * tag to the till. m_nBigFont and m_fShowDelay are read while a tile is being built, so a new
 * value must be set before the tile is added; existing tiles keep the old one.
 */
#include "shop/store/ShopTiles.h"

#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "core/GameTime.h"
#include "shop/packs/GiftPacks.h"
#include "shop/store/ShopLayer.h"
#include "shop/store/ShopProducts.h"
#include "ui/Ui.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr float kButtonX = 438;
constexpr int kFreeVideosADay = 5;
constexpr int kPackDiscounts[shop::kPackOffers]{25, 25, 30, 40, 45, 50};
/// What the welcome pack would cost otherwise.
constexpr int kWelcomeFullPriceProduct = 1;

// Also starts the new day: the first call after the date changes stores a count of 0 and the
// current time, so the limit of five applies afresh.
bool HasFreeVideoLeft()
{
    CGameStatusMgr& status = GameStatus();
    if (IsNewDaySince(status.m_nLastFreeVideoTime)) {
        status.SaveLastFreeVideoTime(GameTime());
        status.SaveTodayUseFreeVideoTimes(0);
    }
    return status.m_nTodayFreeVideoTimes < kFreeVideosADay;
}

// Points a picture in the shop's folder to the one of the same name under Match: shop/New/A
// becomes shop/New/Match/A. Paths outside that folder stay as they are.
void UseBlankPicture(std::string& path)
{
    constexpr std::string_view kFolder = "shop/New/";
    if (path.starts_with(kFolder)) {
        path.insert(kFolder.size(), "Match/");
    }
}

Label& AddPrice(Node& button, int product, float size)
{
    return button.Add<TtfLabel>("fonts/504-CAI978.TTF", size, CJniCALLMgr::instance()->GetProductPrice(product));
}

} // namespace

void ShopTiles::AddPackOffer(int offer, const TilePlace& place)
{
    Sprite& tile = ui::AddSprite(place.parent, fmt::format("shop/New/Shop_Pack{}.png", offer), place.at, 1,
                                 offer == shop::kPackOffers ? TagBiggestPack : TagPack);
    Sprite& badge = ui::AddSprite(tile, fmt::format("shop/New/Shop_DiscountLabel_{}.png", kPackDiscounts[offer - 1]),
                                  {tile.Width() + 5, tile.Height() + 5})
                        .Anchored(anchors::kTopRight);
    Button& button = AddPriceButton(tile,
                                    {.pictures = fmt::format("shop/New/Shop_PackPrice{}", offer),
                                     .at = {kButtonX, 63},
                                     .tag = shop::kPackOfferTagBase + offer},
                                    shop::kPaidCoinOffers + offer - 1);
    Appear(tile, place.delay);
    Appear(badge, place.delay);
    Appear(button, place.delay);
}

void ShopTiles::AddCoinOffer(int offer, const TilePlace& place)
{
    // Offer 1 gets tag 0, the free video; offer 7 gets tag 6 and price index 5. The tile's picture
    // is numbered by offer, the button's by tag.
    const int tag = offer - 1;
    Sprite& tile = ui::AddSprite(place.parent, fmt::format("shop/New/Shop_Ticrys{}.png", offer), place.at, 1);
    const Vec2 at{kButtonX, tile.Height() / 2};
    Appear(tile, place.delay);
    if (tag == shop::kTagFreeVideo) {
        Appear(AddFreeButton(tile.Tagged(TagFreeCoins), at), place.delay);
        return;
    }
    tile.SetTag(tag == shop::kPaidCoinOffers ? TagMostCoins : TagCoins);
    const ui::ButtonStyle style{.pictures = fmt::format("shop/New/Shop_TicrysPrice{}", tag), .at = at, .tag = tag};
    Appear(AddPriceButton(tile, style, tag - 1), place.delay);
}

Button& ShopTiles::AddFreeButton(Node& tile, Vec2 at)
{
    const bool ready = ui::IsVideoReady();
    // The count is checked first, so that the change of day is handled even when no video is
    // ready.
    if (HasFreeVideoLeft() && ready) {
        return AddBuyButton(tile, {.pictures = "shop/New/Shop_TicrysPrice_Free", .at = at, .tag = shop::kTagFreeVideo});
    }
    // The callback is empty, so a tap on this button starts nothing.
    return ui::AddButton(
        tile, {.pictures = "shop/New/Shop_TicrysPrice_Buffering_0.png", .at = at, .tag = shop::kTagFreeVideo}, {});
}

Button& ShopTiles::AddBuyButton(Node& tile, const ui::ButtonStyle& style)
{
    // The tag is copied because style is a reference that may be gone by the time of the tap.
    return ui::AddButton(tile, style, [this, tag = style.tag] { m_shop.Till().BuyItemCallBack(tag); });
}

Button& ShopTiles::AddPriceButton(Node& tile, ui::ButtonStyle style, int priceIndex)
{
    if (m_nBigFont == 0) {
        return AddBuyButton(tile, style);
    }
    UseBlankPicture(style.pictures);
    UseBlankPicture(style.pressed);
    Button& button = AddBuyButton(tile, style);
    AddPriceLabels(button, priceIndex);
    return button;
}

void ShopTiles::AddPriceLabels(Button& button, int priceIndex) const
{
    const auto size = static_cast<float>(m_nBigFont);
    Label& price = AddPrice(button, priceIndex, size).At(button.Center());
    if (button.Tag() != shop::kTimedPackTagBase + packs::kNewPlayerKind) {
        return;
    }
    // The welcome pack's button shows two prices, parted at two thirds of its height: on a button
    // 90 high the divide is at 60, the real price hangs from 56 and the full price stands on 50.
    const Vec2 divide{button.Width() / 2, button.Height() * 2 / 3};
    price.Anchored(anchors::kTop).At(divide - Vec2(0, 4));
    Label& fullPrice = AddPrice(button, kWelcomeFullPriceProduct, size * 2 / 3)
                           .Anchored(anchors::kBottom)
                           .At(divide - Vec2(0, 10))
                           .Tinted({145, 100, 75});
    ui::AddSprite(fullPrice, "gift/Match/Pack_Background_1_Special_Line.png", fullPrice.Center());
}

Action ShopTiles::Entrance(float delay) const
{
    constexpr float kBeat = 0.15f;
    const Action bounce = Sequence(ScaleTo(kBeat, 1.1f), ScaleTo(kBeat, 1), ScaleTo(kBeat, 1.02f), ScaleTo(kBeat, 1));
    return Sequence(Delay(delay + m_fShowDelay), Parallel(FadeTo(0.2f, 255), bounce));
}

void ShopTiles::Appear(Node& node, float delay) const
{
    // Entrance fades to 255 but does not hide the node, so it is made transparent first.
    node.Faded(0).Run(Entrance(delay));
}
