/*
 * Builds one of the shop's two views straight onto the ShopLayer. BeginView clears the previous
 * view and records which one follows; then the tiles are laid out from the row tables, with timed
 * packs on offer placed first. DoUpdateShow relies on that record to rebuild the same view. The
 * folded view leads to the full one through its More Offers button, whose entrance also triggers
 * the guide.
 */
#include "shop/store/ShopCatalog.h"

#include "core/CGameStatusMgr.h"
#include "engine/nodes/ScrollView.h"
#include "shop/store/ShopLayer.h"
#include "ui/Ui.h"

#include <cmath>

using namespace engine;

namespace {

constexpr int kTagTitle = 100;
constexpr int kTagMoreMenu = 106;
constexpr int kTagMoreOffers = 101;
constexpr int kTagBanner = 1002;
constexpr int kScrollZ = 9;

// One tile: the offer's number, its height and its delay in seconds. The height counts from the
// title in the folded view and from the bottom of the content in the full one.
struct Row {
    int offer;
    float y;
    float delay;
};

// The folded view, downwards from its title. Timed packs take the slots of the pack offers.
constexpr Row kFoldedPacks[]{{1, -170, 0.01f}, {6, -411, 0.15f}};
constexpr Row kFoldedCoins[]{{1, -575, 0.3f}, {3, -674, 0.4f}, {7, -772, 0.5f}};
constexpr float kMoreOffersY = -865;

// The full view, upwards from the bottom of its content. Timed packs are stacked on top.
constexpr Row kFullPacks[]{{1, 2014, 0.01f}, {2, 1774, 0.15f}, {3, 1534, 0.3f},
                           {4, 1294, 0.4f},  {5, 1054, 0.5f},  {6, 814, 0.6f}};
constexpr Row kFullCoins[]{{1, 650, 0.7f}, {2, 550, 0.8f}, {3, 450, 0.9f}, {4, 350, 1.0f},
                           {5, 250, 1.1f}, {6, 150, 1.2f}, {7, 50, 1.2f}};
constexpr float kFullHeight = 2124;
// Equals the distance between the rows of kFullPacks, 2014 - 1774, so the stacked timed packs
// continue their spacing.
constexpr float kPackPitch = 240;
constexpr float kTimedPackStagger = 0.1f;
/// The part of the window that the full view leaves to the top bar.
constexpr float kBarHeight = 105;

float Middle()
{
    return WindowSize().width / 2;
}

} // namespace

ShopCatalog::ShopCatalog(ShopLayer& shop) : m_shop(shop), m_tiles(shop), m_timedTiles(shop, m_tiles) {}

void ShopCatalog::BeginView(bool folded, float titleY)
{
    m_pScrollView.Remove();
    m_pScrollGuard.Remove();
    // The button itself goes with the tags below. The empty handle is how MoreOffers tells the
    // guide that there is no button to point at.
    m_pMoreOffers.Reset();
    for (int tag = kTagTitle; tag < TimedPackTiles::kFirstTag + TimedPackTiles::kPackCount; ++tag) {
        m_shop.RemoveChildByTag(tag);
    }

    m_bFirstScroll = folded;
    m_shop.ShowBalance();
    // In the full view the title has to lie above the scroll view, which is at kScrollZ.
    ui::AddSprite(m_shop, "shop/New/Shop_Title.png", {Middle(), titleY}, folded ? 1 : 100, kTagTitle);
    if (GameStatus().CheckCanShowAds()) {
        RemoveBanner();
        ui::AddSprite(m_shop, "shop/New/Shop_RemoveAdsBanner.png", {Middle(), titleY - 56}, 100000, kTagBanner);
    }
}

void ShopCatalog::RemoveBanner()
{
    m_shop.RemoveChildByTag(kTagBanner);
}

void ShopCatalog::AddFirstScroll()
{
    const float top = std::trunc(ui::ScreenTop() - 50 - 0.8f * ui::Origin().y);
    BeginView(true, top);
    const auto place = [&](float y, float delay) { return TilePlace{m_shop, {Middle(), top + y}, delay}; };

    const std::vector<TimedPack> timed = TimedPackTiles::OnOffer();
    for (std::size_t slot = 0; slot < std::size(kFoldedPacks); ++slot) {
        if (slot < timed.size()) {
            m_timedTiles.Add(timed[slot], place(kFoldedPacks[slot].y, kFoldedPacks[slot].delay), true);
        } else {
            // The height belongs to the slot, the offer and delay to the row that moved down. With
            // one timed pack, slot 1 shows offer 1 and offer 6 drops out; with two, no pack offer
            // is left, and further timed packs appear only in the full view.
            const Row& pack = kFoldedPacks[slot - timed.size()];
            m_tiles.AddPackOffer(pack.offer, place(kFoldedPacks[slot].y, pack.delay));
        }
    }
    for (const Row& row : kFoldedCoins) {
        m_tiles.AddCoinOffer(row.offer, place(row.y, row.delay));
    }
    AddMoreOffers(top + kMoreOffersY);
    m_tiles.m_fShowDelay = 0;
}

void ShopCatalog::AddMoreOffers(float y)
{
    constexpr float kDelay = 0.5f;
    Button& tile = ui::AddButton(m_shop,
                                 {.pictures = "shop/New/Shop_MoreOffers.png",
                                  .at = {Middle(), y},
                                  .z = 4,
                                  .tag = kTagMoreOffers,
                                  .menuTag = kTagMoreMenu},
                                 [this] { MoreCallBack(); });
    m_tiles.Appear(ui::AddSprite(tile, "shop/New/Shop_MoreOffers_Btn_0.png", tile.Center() + Vec2(70, 0), 4), kDelay);
    // The guide may point at this button, so it is checked once the entrance is over.
    m_pMoreOffers = tile.Faded(0).Run(Sequence(m_tiles.Entrance(kDelay), Call([this] { ShowOverCallBack(); })));
}

void ShopCatalog::ShowOverCallBack()
{
    m_shop.Guide().CheckAndDoGuide();
}

void ShopCatalog::AddSecScroll()
{
    ui::PlaySound("sound/New/ShopMorePanelOut.mp3");
    const Size window = WindowSize();
    const Vec2 insets = ui::SafeBorder();
    BeginView(false, std::trunc(window.height - insets.x - 50));

    const std::vector<TimedPack> timed = TimedPackTiles::OnOffer();
    const float height = kFullHeight + kPackPitch * static_cast<float>(timed.size());
    ScrollView& view =
        m_shop.Add<ScrollView>(Size{std::trunc(window.width), window.height - insets.x - insets.y - kBarHeight})
            .At(0, insets.y + 5)
            .Z(kScrollZ);
    view.Container().SetContentSize({window.width, height});
    FillFullView(view.Container(), timed);

    // It drifts a little, to show that it scrolls.
    const float topOffset = window.height - height - kBarHeight;
    // Content taller than the view needs a negative offset to show its top: a window of 1136 and
    // no timed pack give 1136 - 2124 - 105 = -1093, and the drift ends at -1043.
    view.SetContentOffset({0, topOffset});
    view.ScrollTo({0, topOffset + 50}, 1.5f);
    m_pScrollView = view;

    // Keeps touches outside the view from the buttons that it has clipped away.
    m_pScrollGuard = m_shop.Add<Node>().Z(kScrollZ + 1);
    // The handler refers to the view itself, so the guard must not outlive it; BeginView removes
    // the two together.
    m_pScrollGuard->OnTouch({.began = [&view](const Touch& touch) { return !view.HitTest(touch.location); }});
}

void ShopCatalog::FillFullView(Node& content, const std::vector<TimedPack>& timed)
{
    const auto place = [&content](float y, float delay) { return TilePlace{content, {Middle(), y}, delay}; };
    const auto timedCount = static_cast<float>(timed.size());
    for (float fromTop = 0; const TimedPack pack : timed) {
        // Of two timed packs the first lands at 2014 + 480 = 2494 and the second at 2254, one
        // pitch above the first regular pack.
        const float y = kFullPacks[0].y + kPackPitch * (timedCount - fromTop);
        m_timedTiles.Add(pack, place(y, fromTop * kTimedPackStagger + 0.01f), false);
        ++fromTop;
    }
    m_tiles.m_fShowDelay = timedCount * kTimedPackStagger;
    for (const Row& row : kFullPacks) {
        m_tiles.AddPackOffer(row.offer, place(row.y, row.delay));
    }
    for (const Row& row : kFullCoins) {
        m_tiles.AddCoinOffer(row.offer, place(row.y, row.delay));
    }
}

void ShopCatalog::DoUpdateShow()
{
    if (m_bFirstScroll) {
        AddFirstScroll();
    } else {
        AddSecScroll();
    }
}

void ShopCatalog::MoreCallBack()
{
    // The step is ended while the button it may point at still exists. AddSecScroll then removes
    // that button, and ShowGuide turns later steps into ones that a tap ends.
    m_shop.Guide().OverGuideStep(false);
    AddSecScroll();
}
