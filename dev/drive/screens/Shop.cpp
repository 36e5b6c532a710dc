/*
 * Opens the shop and the panels around it: packs, free gifts, daily awards, videos and award
 * displays. Most openers first write the offers, counts or times to the shared CGameStatusMgr,
 * then open the panel on top, so that it starts from that state. PutOnOffer serves both the shop
 * and the single pack view, and Items reads the item lists for the video and award displays.
 */
#include "core/CGameStatusMgr.h"
#include "core/GameTime.h"
#include "drive/Screens.h"
#include "shop/award/AwardShowLayer.h"
#include "shop/award/BoosterCard.h"
#include "shop/daily/DailyAwardLayer.h"
#include "shop/packs/GiftLayer.h"
#include "shop/packs/GiftPacks.h"
#include "shop/packs/Payments.h"
#include "shop/store/ShopLayer.h"
#include "shop/video/ChooseGiftLayer.h"
#include "shop/video/FreeGiftLayer.h"
#include "shop/video/VideoLayer.h"
#include "ui/Screen.h"

namespace {

using drive::Arguments;
using drive::OpenOnTop;
using drive::Session;

/// [TYPE ID COUNT]...
ItemList Items(Arguments& arguments)
{
    // Takes all that is left of the line, so it must be the last reader. The braces fix the order
    // of the three reads.
    ItemList items;
    while (!arguments.IsEmpty()) {
        items.push_back({arguments.Int(), arguments.Int(), arguments.Int()});
    }
    return items;
}

/// As the home overlay would. Kind 39 is a full piggy bank.
void PutOnOffer(int kind, int secondsAgo = 0)
{
    CGameStatusMgr& status = GameStatus();
    const int start = GameTime() - secondsAgo;
    // The piggy bank is handled apart and returns early: it needs its coins as well as an offer
    // record.
    if (kind == payments::kPiggyProduct) {
        status.AddCoinToPigGift(PiggyBank::kPigFullCoins);
        status.m_piggyOffer = {kind, start, kSecondsPerDay, start};
        return;
    }
    const std::optional<packs::Family> family = packs::FamilyOf(kind);
    // A kind that belongs to no family puts nothing on offer, and the opener carries on.
    if (!family) {
        return;
    }
    // The slot belongs to the family, not the kind, so a second kind of the same family replaces
    // the first. The saved start time below must match the one in the slot.
    packs::SlotOf(*family) = {kind, start, packs::OfferSeconds(kind), start};
    if (family == packs::Family::NewPlayer) {
        status.SaveOneSpecialStartTime(start);
    } else if (family == packs::Family::SpecialOffer) {
        status.SaveLastSpecialOfferID(kind);
        status.SaveSpecialOfferStartTime(start);
    } else {
        status.SaveLastBigSaleID(kind);
        status.SaveBigSaleStartTime(start);
    }
}

/// [guide] [full] [labels] [KIND]...: the first visit, the full view, prices as text, the timed packs on offer
void OpenShop(Session&, Arguments& arguments)
{
    // Without "guide" the first visit is recorded as done, before the shop opens.
    if (!arguments.Accept("guide")) {
        GameStatus().SaveFirstEnterShop();
    }
    const bool full = arguments.Accept("full");
    const bool labels = arguments.Accept("labels");
    // The words have been taken by now, so the rest must be kinds: "full 1 39 4 12" puts four on
    // offer.
    while (!arguments.IsEmpty()) {
        PutOnOffer(arguments.Int());
    }
    ShopCatalog& catalog = OpenOnTop<ShopLayer>().Catalog();
    if (labels) {
        // The catalog already exists at this point, so the changed font needs DoUpdateShow to
        // appear.
        catalog.Tiles().m_nBigFont = 30;
        catalog.DoUpdateShow();
    }
    if (full) {
        catalog.MoreCallBack();
    }
}

/// KIND [SECONDS_SINCE_ITS_START]
void OpenPack(Session&, Arguments& arguments)
{
    const int kind = arguments.Int();
    PutOnOffer(kind, arguments.Int(0));
    OpenOnTop<GiftLayer>(GiftLayer::kTag).SetAndShowGiftType(kind);
}

/// [LIFE_VIDEOS COIN_VIDEOS]
void OpenFreeGift(Session&, Arguments& arguments)
{
    if (!arguments.IsEmpty()) {
        // Runs before the two counts are saved, so that it cannot change them afterwards.
        GameStatus().CheckDayVideo();
        GameStatus().SaveTodayVideoLife(arguments.Int());
        GameStatus().SaveTodayVideoMoney(arguments.Int());
    }
    OpenOnTop<FreeGiftLayer>();
}

/// [DAY [taken]]: that day is due, or has been taken
void OpenDailyAward(Session&, Arguments& arguments)
{
    if (!arguments.IsEmpty()) {
        const int day = arguments.Int();
        // A due day is saved as the day before, taken one day ago: "7" saves day 6 with
        // yesterday's time, "7 taken" saves day 7 with the present time.
        const int daysAgo = arguments.Accept("taken") ? 0 : 1;
        GameStatus().m_nServerTime = GameTime();
        GameStatus().SaveDailyAwardInfo(day - daysAgo);
        GameStatus().SaveLastDailyAwardTime(GameTime() - daysAgo * kSecondsPerDay);
    }
    OpenOnTop<DailyAwardLayer>(ui::kTagDailyAwardPanel);
}

/// [guide]
void OpenGiftBox(Session&, Arguments& arguments)
{
    // Also clears the flag when the word is absent, so an earlier guide does not linger.
    GameStatus().m_bGiftBoxGuideOn = arguments.Accept("guide");
    OpenOnTop<ChooseGiftLayer>(ui::kTagChooseGiftPanel);
}

/// [item ID | KIND ITEMS]
void OpenVideo(Session&, Arguments& arguments)
{
    VideoLayer& panel = OpenOnTop<VideoLayer>(VideoLayer::kTag);
    if (arguments.Accept("item")) {
        panel.InitWithItem(arguments.Int());
    } else if (!arguments.IsEmpty()) {
        // Read in a statement of its own, because C++ does not fix the order in which call
        // arguments are evaluated, and Items would otherwise be free to take the kind as part of
        // an item.
        const int kind = arguments.Int();
        panel.FillData(kind, Items(arguments));
    }
}

/// item ID | KIND ITEMS
void OpenAwardShow(Session&, Arguments& arguments)
{
    AwardShowLayer& panel = OpenOnTop<AwardShowLayer>();
    if (arguments.Accept("item")) {
        panel.InitWithItem(arguments.Int());
    } else {
        // As for the video, the kind must be read before the items: "0 2 3 2" is kind 0 with the
        // single item {2, 3, 2}.
        const int kind = arguments.Int();
        panel.FillData(kind, Items(arguments));
    }
}

const drive::Screens kScreens{
    {"ShopLayer", {"", "guide", "full", "1 39", "2 10", "6", "full 1 39 4 12", "labels 1 11"}, OpenShop},
    {"GiftLayer", {"1", "2", "3", "9", "10", "11", "12", "15"}, OpenPack},
    {"FreeGiftLayer", {"", "5 3", "5 10"}, OpenFreeGift},
    {"DailyAwardLayer", {"", "3 taken", "7", "7 taken"}, OpenDailyAward},
    {"ChooseGiftLayer", {"", "guide"}, OpenGiftBox},
    {"VideoLayer", {"", "0 0 0 200", "1 1 0 5", "2 2 1 1", "item 4"}, OpenVideo},
    {"AwardShowLayer", {"0 2 3 2", "2 0 0 200 2 1 1 3 100 1800", "3 3 1 2", "item 5"}, OpenAwardShow},
    {"BoosterCard",
     {"2", "5"},
     [](Session&, Arguments& arguments) { OpenOnTop<BoosterCard>().InitWithItem(arguments.Int()); }},
};

} // namespace
