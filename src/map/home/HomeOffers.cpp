/*
 * Runs the timed pack offers of three families and their icons in the left column. For each family
 * a CheckAndShow method passes the saved state to the offer rules, saves the start if a new offer
 * is due, and lets Apply build the icon with its countdown. UpdateCountdowns and UpdateHighlights
 * then work from the saved start times again, so the icons hold no time of their own. A tap opens
 * the pack's panel and is then reported.
 */
#include "map/home/HomeOffers.h"

#include "base/CGamePublic.h"
#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/GameTime.h"
#include "map/home/GameUILayer.h"
#include "map/home/HomeIconTaps.h"
#include "map/home/HomePopups.h"
#include "map/home/IconHighlight.h"
#include "shop/packs/GiftLayer.h"
#include "ui/Ui.h"

#include <array>

using namespace engine;
using offers::Outcome;
using packs::Family;

namespace {

constexpr int kTagCountdown = 101;

/// From the first big sale on.
constexpr std::array kBigSaleIcons{"gift/Pack_Icon_Big_Sale_1.0.png", "gift/Pack_Icon_Big_Sale_2.0.png",
                                   "gift/Pack_Icon_Big_Sale_3.0.png", "gift/Pack_Icon_Big_Sale_4.0.png",
                                   "gift/Pack_Icon_Big_Sale_6.0.png", "gift/Pack_Icon_Big_Sale_5.0.png"};

/// The offer that a family started last, as it is saved.
struct SavedOffer {
    int pack;
    int startTime;
    int buyStatus;

    // Goes below zero once the time is over: an offer shown for 7200 seconds gives 1800 after 5400
    // seconds and -100 after 7300. UpdateCountdowns relies on the sign to tell that an offer has
    // ended.
    int SecondsLeft() const { return Saturate(offers::TimesOf(pack).shown - SecondsSince(startTime)); }
    offers::History History() const
    {
        return {pack, static_cast<std::uint32_t>(SecondsSince(startTime)), buyStatus != 0};
    }
};

SavedOffer LastOf(Family family)
{
    // The new player family has a single pack, so no number is saved for it and the constant
    // stands in.
    const CGameStatusMgr& status = GameStatus();
    switch (family) {
    case Family::BigSale: return {status.m_nLastBigSaleID, status.m_nBigSaleTime, status.m_nBigSaleBuyStatus};
    case Family::SpecialOffer:
        return {status.m_nLastSpecialOfferID, status.m_nSpecialOfferTime, status.m_nSpecialOfferBuyStatus};
    case Family::NewPlayer: break;
    }
    return {packs::kNewPlayerKind, status.m_nOneSpecialTime, status.m_nNewPlayerBuyStatus};
}

offers::SpecialFacts CurrentFacts()
{
    const CGameStatusMgr& status = GameStatus();
    return {.firstTierShown = status.m_nOneCutOffShowFlag == 1,
            .secondTierShown = status.m_nTestGiftShowFlag == 1,
            .thirdTierStarts = status.m_nGeneralSpecialOffer,
            .livesRunOut = status.m_nTestGiftHealthToZero,
            .coinUse = status.m_nTestGiftCoinUse,
            .totalCoinUse = status.m_nTestGiftTotalCoinUse,
            .itemUse = status.m_nTestGiftItemUse,
            .totalItemUse = status.m_nTestGiftTotalItemUse};
}

void NoteTierStarted(int tier)
{
    // The first two tiers set a flag, so they are noted as shown once and for all. Any other tier
    // adds to a count, since it can start again.
    switch (tier) {
    case 1: GameStatus().SaveOneCutOffGiftShowFlag(1); break;
    case 2: GameStatus().SaveTestGiftShowFlag(1); break;
    default: GameStatus().AddGeneralSpecialOfferTimes(1); break;
    }
}

const char* BigSaleIcon(int pack)
{
    // A pack below the first big sale wraps round to a huge index, so one comparison catches both
    // ends and falls back to the first picture. That matters because the caller asks for a picture
    // even when the decision is to show nothing.
    const auto index = static_cast<std::size_t>(pack - packs::kFirstBigSale);
    return kBigSaleIcons[index < kBigSaleIcons.size() ? index : 0];
}

} // namespace

void HomeOffers::CheckAndShowNewPlayerAward()
{
    CGameStatusMgr& status = GameStatus();
    const auto decision = offers::DecideNewPlayer(status.GetReachStage(), status.m_nOneSpecialShowFlag == 1,
                                                  LastOf(Family::NewPlayer).History());
    // The start must be saved before Apply, which reads the offer back from the game status.
    // Otherwise the icon would count down from the previous start time.
    if (decision.outcome == Outcome::Start) {
        status.SaveOneSpecialStartTime(GameTime());
        status.SaveOneSpecialShowFlag(1);
        status.SaveNewPlayerBuyStatus(0);
    }
    Apply(Family::NewPlayer, decision, {"gift/Pack_Icon_1_Special_1.0.png", "gift/Pack_Icon_1_Special_1.1.png"},
          [this] { NewPlayerCallBack(); });
}

void HomeOffers::CheckAndShowBigScaleAward()
{
    CGameStatusMgr& status = GameStatus();
    const auto decision =
        offers::DecideBigSale(status.GetReachStage(), status.m_nBigSaleTime != 0, LastOf(Family::BigSale).History());
    if (decision.outcome == Outcome::Start) {
        status.SaveBigSaleStartTime(GameTime());
        status.SaveLastBigSaleID(decision.pack);
        status.SaveLastBigSaleBuyStatus(0);
    }
    Apply(Family::BigSale, decision, {BigSaleIcon(decision.pack)}, [this] { BigSaleCallBack(); });
}

void HomeOffers::CheckAndShowSpecialAwardGift()
{
    CGameStatusMgr& status = GameStatus();
    const auto decision =
        offers::DecideSpecial(status.GetReachStage(), LastOf(Family::SpecialOffer).History(), CurrentFacts());
    // The tier is noted along with the start because the next decision reads these flags and
    // counts through CurrentFacts.
    if (decision.outcome == Outcome::Start) {
        NoteTierStarted(decision.tier);
        status.SaveSpecialOfferStartTime(GameTime());
        status.SaveLastSpecialOfferID(decision.pack);
        status.SaveLastSpecialOfferBuyStatus(0);
    }
    Apply(Family::SpecialOffer, decision, {"gift/Pack_Icon_Special_Offer_1.0.png"},
          [this] { GeneralSpecialOfferCallBack(); });
}

void HomeOffers::Apply(Family family, const offers::Decision& decision, const HomeIcons::Look& look, Callback<> onTap)
{
    // Clearing the slot's ID keeps an earlier offer of this family from still looking active
    // there.
    if (decision.outcome == Outcome::Nothing) {
        packs::SlotOf(family).ID = OfferSlot::kNone;
        return;
    }
    // Read again rather than taken from the decision, so that a new offer and one that was already
    // running are handled alike.
    const SavedOffer offer = LastOf(family);
    Button& icon = m_home.Icons().Add(HomeIcons::Column::Left, look, std::move(onTap), HomeIcons::kCloseSlotStep);
    const char* font = family == Family::NewPlayer ? "gift/Pack_Number_Icon_1.fnt" : "gift/Pack_Number_Icon_2.fnt";
    ui::AddLabel(icon, {.font = font, .at = {icon.Width() / 2, 15}, .tag = kTagCountdown, .kerning = -1},
                 CGamePublic::HoursMinutesSeconds(offer.SecondsLeft()));
    IconOf(family) = icon;

    // Only an offer that starts now joins the pop-ups; one that is still running just gets its
    // icon back.
    if (decision.outcome == Outcome::Start) {
        m_home.Popups().m_PendingOffers.push_back(offer.pack);
    }
    packs::SlotOf(family) = {offer.pack, offer.startTime, offers::TimesOf(offer.pack).shown, GameTime()};
}

HomeIcons::Icon& HomeOffers::IconOf(Family family)
{
    HomeIcons& icons = m_home.Icons();
    if (family == Family::NewPlayer) {
        return icons.m_pNewPlayerBtn;
    }
    return family == Family::BigSale ? icons.m_pBigSaleBtn : icons.m_pSpecialOfferBtn;
}

void HomeOffers::UpdateCountdowns()
{
    for (const Family family : {Family::NewPlayer, Family::BigSale, Family::SpecialOffer}) {
        HomeIcons::Icon& icon = IconOf(family);
        const int left = LastOf(family).SecondsLeft();
        // At exactly zero the icon still stands and shows the last second; it goes at the next
        // update below that. A family without an icon passes through here unharmed, as Remove
        // accepts an empty handle.
        if (left < 0) {
            HomeIcons::Remove(icon);
        } else if (icon) {
            // The label must carry the tag that Apply gave it, as the result of the search is used
            // without a check.
            icon->ChildByTag<Label>(kTagCountdown)->SetText(CGamePublic::HoursMinutesSeconds(left));
        }
    }
}

void HomeOffers::UpdateHighlights()
{
    for (const Family family : {Family::BigSale, Family::SpecialOffer}) {
        // There is no lower limit here, so an offer that has ended is left out only because
        // UpdateCountdowns has already removed its icon.
        if (IconOf(family) && LastOf(family).SecondsLeft() < kSecondsPerHour) {
            highlight::Show(*IconOf(family), true, highlight::OfferEnding);
        }
    }
    if (const HomeIcons::Icon& icon = IconOf(Family::NewPlayer)) {
        HighlightLastDay(*icon, LastOf(Family::NewPlayer).SecondsLeft());
    }
}

void HomeOffers::HighlightLastDay(Node& icon, std::int64_t secondsLeft)
{
    // Half a day is 43200 seconds: 43201 left marks nothing, 43200 down to 3601 shows the
    // half-over mark, and 3600 down to 0 the ending one.
    if (secondsLeft >= 0 && secondsLeft <= kSecondsPerDay / 2) {
        highlight::Show(icon, true, secondsLeft <= kSecondsPerHour ? highlight::OfferEnding : highlight::OfferHalfOver);
    }
}

void HomeOffers::ShowPanel(int pack)
{
    GiftLayer& panel = ui::OpenOver<GiftLayer>(m_home, GiftLayer::kTag);
    panel.SetAndShowGiftType(pack);
    // Both callbacks hold this object through its pointer, so it has to outlive the panel's use of
    // them.
    panel.SetCallBackFun([this] { m_home.BuyShowOverCallBack(); }, [this] { m_home.ReShowOverCallBack(); });
    m_home.HideUi(pack);
}

void HomeOffers::NewPlayerCallBack()
{
    ShowPanel(packs::kNewPlayerKind);
    HomeIconTaps::Report(ClickNewPlayerGift, FireBaseEventNewPlayerIcon);
}

void HomeOffers::BigSaleCallBack()
{
    // The pack is looked up at the tap, not when the icon was built, so the panel follows the last
    // saved sale.
    ShowPanel(GameStatus().m_nLastBigSaleID);
    HomeIconTaps::Report(ClickBigSale, FireBaseEventBigSaleIcon);
}

void HomeOffers::GeneralSpecialOfferCallBack()
{
    ShowPanel(GameStatus().m_nLastSpecialOfferID);
    HomeIconTaps::Report(ClickSpecialOffer, FireBaseEventOfferIcon);
}
