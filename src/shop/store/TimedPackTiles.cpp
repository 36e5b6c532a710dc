/*
 * Shows a tile with a running countdown for a pack on offer, and takes the pack off when its time
 * is up. The state lives in the offer records of the game status: OnOffer picks packs from them,
 * Add draws a tile from one, and a timer on the shop goes through the labels that Add stored once
 * a second. A pack's enum value is both its slot among those labels and its offset from kFirstTag,
 * so a new pack also needs a larger kPackCount and an entry in kPacks.
 */
#include "shop/store/TimedPackTiles.h"

#include "base/CGamePublic.h"
#include "core/CGameStatusMgr.h"
#include "core/GameTime.h"
#include "shop/packs/GiftLayer.h"
#include "shop/packs/GiftPacks.h"
#include "shop/packs/PackLook.h"
#include "shop/store/ShopLayer.h"
#include "shop/store/ShopProducts.h"
#include "ui/Ui.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr std::array kPacks{TimedPack::Welcome, TimedPack::Piggy, TimedPack::SpecialOffer, TimedPack::BigSale};
constexpr int kTileZ = 10000;
constexpr float kButtonX = 436;
/// The product whose price the big sale's button shows; it is the same for every big sale.
constexpr int kBigSalePriceIndex = 22;

struct TileLook {
    std::string picture;
    float countdownY;
    Vec2 pixieAt;
    std::string badge{};
    float badgeY = 214;
};

// Hands out the record itself, not a copy, so setting its ID changes the game status. The big sale
// leaves the switch and is covered by the last return, which gives the function a result on every
// path.
OfferSlot& RecordOf(TimedPack pack)
{
    switch (pack) {
    case TimedPack::Welcome: return GameStatus().m_newPlayerOffer;
    case TimedPack::Piggy: return GameStatus().m_piggyOffer;
    case TimedPack::SpecialOffer: return GameStatus().m_specialOffer;
    case TimedPack::BigSale: break;
    }
    return GameStatus().m_bigSaleOffer;
}

// Goes negative once the offer has run out: 3600 seconds started 3700 ago give -100. Countdown
// shows that as zero.
std::int64_t SecondsLeft(const OfferSlot& record)
{
    return record.Duration - SecondsSince(record.StartTime);
}

std::string Countdown(const OfferSlot& record)
{
    return CGamePublic::HoursMinutesSeconds(static_cast<int>(std::max<std::int64_t>(SecondsLeft(record), 0)));
}

std::string DiscountBadge(int percent)
{
    return fmt::format("shop/New/Shop_DiscountLabel_{}.png", percent);
}

TileLook LookOf(TimedPack pack, int id)
{
    // Indexed by the tier less one: tier 1 shows 55, tier 3 shows 90. The tier must be 1 to 3 to
    // stay inside the table.
    constexpr int kTierDiscounts[]{55, 65, 90};
    switch (pack) {
    case TimedPack::Welcome: return {"shop/New/Gift/SpecialPack_WelcomPack.png", 182, {364, 178}, DiscountBadge(80)};
    case TimedPack::Piggy: return {"shop/New/Gift/SpecialPack_GoldenPiggy.png", 161, {360, 154}};
    case TimedPack::SpecialOffer:
        return {fmt::format("shop/New/Gift/SpecialPack_Offer{}.png", id - packs::kFirstSpecialOffer + 1),
                186,
                {356, 184},
                DiscountBadge(kTierDiscounts[packs::SpecialOfferTier(id) - 1])};
    case TimedPack::BigSale: break;
    }
    return {fmt::format("shop/New/Gift/SpecialPack_BigSale{}.png", id - packs::kFirstBigSale + 1),
            188,
            {352, 180},
            id == packs::kFirstBigSale ? "gift/Pack_Offtips_Big_Sale_2.png" : "gift/Pack_Offtips_Big_Sale_3.png",
            207};
}

} // namespace

TimedPackTiles::TimedPackTiles(ShopLayer& shop, ShopTiles& tiles) : m_shop(shop), m_tiles(tiles)
{
    // The timer holds a pointer to this object, so the object must stay in place for as long as
    // the shop runs the timer.
    shop.Every(1, "TimeSheduler", [this] { TimeSheduler(); });
}

std::vector<TimedPack> TimedPackTiles::OnOffer()
{
    std::vector<TimedPack> offered;
    for (const TimedPack pack : kPacks) {
        // Exactly 0 seconds left still counts as on offer.
        if (const OfferSlot& record = RecordOf(pack); record.ID != OfferSlot::kNone && SecondsLeft(record) >= 0) {
            offered.push_back(pack);
        }
    }
    return offered;
}

void TimedPackTiles::Add(TimedPack pack, const TilePlace& place, bool foldedView)
{
    OfferSlot& record = RecordOf(pack);
    // Set before LookOf and AddButtons, because the latter reads the ID back from the record to
    // build the button's tag.
    if (pack == TimedPack::Welcome) {
        record.ID = packs::kNewPlayerKind;
    }
    const TileLook look = LookOf(pack, record.ID);
    Sprite& tile = ui::AddSprite(place.parent, look.picture, place.at, kTileZ, kFirstTag + static_cast<int>(pack));
    m_timeLabels[static_cast<std::size_t>(pack)] = ui::AddLabel(tile,
                                                                {.font = "shop/New/Gift/SpecialPack_TimeFont.fnt",
                                                                 .at = {440, look.countdownY},
                                                                 .z = 101,
                                                                 .tag = 101,
                                                                 .kerning = -1},
                                                                Countdown(record));
    if (!look.badge.empty()) {
        ui::AddSprite(tile, look.badge, {545, look.badgeY}, 10);
    }
    ui::AddArmature(tile, packs::kPixieExport, 2, look.pixieAt, 1);

    m_tiles.Appear(tile, place.delay);
    for (Button* button : AddButtons(pack, tile)) {
        // In the full view the buttons bounce without being made transparent first. In the folded
        // view the welcome pack's button fades in, and the others get no entrance of their own.
        if (!foldedView) {
            button->Run(m_tiles.Entrance(place.delay));
        } else if (pack == TimedPack::Welcome) {
            m_tiles.Appear(*button, place.delay);
        }
    }
}

std::vector<Button*> TimedPackTiles::AddButtons(TimedPack pack, Node& tile)
{
    const int id = RecordOf(pack).ID;
    // FindProduct takes the base off again to get the kind. The tag is fixed here, so a later
    // change of the record's ID does not reach the button.
    const int tag = shop::kTimedPackTagBase + id;
    switch (pack) {
    case TimedPack::Welcome:
        return {&m_tiles.AddPriceButton(
            tile, packs::ButtonOf("shop/New/Gift/Pack_Btn_1_Special_1", {kButtonX, 62}, tag), packs::ProductOf(id, 0))};
    case TimedPack::Piggy:
        return {&m_tiles.AddBuyButton(
            tile, {.pictures = "shop/New/Gift/Shop_GoldenPiggy_Open", .at = {kButtonX, 62}, .tag = shop::kTagPiggy})};
    case TimedPack::SpecialOffer: {
        const std::string pictures =
            fmt::format("shop/New/Gift/Pack_Btn_Special_Offer_{}", packs::SpecialOfferTier(id));
        // AddBuyButton ignores m_nBigFont, so this button keeps its pictures and gets no price
        // label.
        return {&m_tiles.AddBuyButton(tile, packs::ButtonOf(pictures, {kButtonX, 96}, tag))};
    }
    case TimedPack::BigSale: break;
    }
    Button& buy = m_tiles.AddPriceButton(
        tile, packs::ButtonOf("shop/New/Gift/Pack_Btn_Big_Sale_2", {kButtonX, 127}, tag), kBigSalePriceIndex);
    // The tag is the bare ID without the base: a tap opens the details panel and does not go
    // through the till.
    Button& details =
        ui::AddButton(tile, {.pictures = "shop/New/Gift/SpecialPack_BigSaleBtn", .at = {kButtonX, 62}, .tag = id},
                      [this, id] { GiftMoreInfoCallBack(id); });
    return {&buy, &details};
}

void TimedPackTiles::TimeSheduler()
{
    for (const TimedPack pack : kPacks) {
        const Handle<Label>& label = m_timeLabels[static_cast<std::size_t>(pack)];
        OfferSlot& record = RecordOf(pack);
        // A pack that was bought is off offer already, and its countdown stands still.
        if (!label || record.ID == OfferSlot::kNone) {
            continue;
        }
        // Written before the ID is cleared, so the last text is zero; from the next tick on the
        // pack is skipped.
        label->SetText(Countdown(record));
        if (SecondsLeft(record) <= 0) {
            record.ID = OfferSlot::kNone;
        }
    }
}

void TimedPackTiles::GiftMoreInfoCallBack(int bigSaleId)
{
    ui::OpenOver<GiftLayer>(m_shop, GiftLayer::kTag).SetAndShowGiftType(bigSaleId);
}
