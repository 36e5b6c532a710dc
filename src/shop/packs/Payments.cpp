/*
 * Books a paid purchase in the game status and reports it through CJniCALLMgr. Record, RecordPack
 * and BreakPiggy share one order: the first-purchase check comes before the price joins the total,
 * because that total is what the check reads. Packs are also marked as bought, and the piggy pays
 * out its own coins.
 */
#include "shop/packs/Payments.h"

#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "shop/award/Crediting.h"
#include "shop/packs/GiftPacks.h"
#include "ui/Ui.h"

namespace payments {
namespace {

constexpr float kPiggyPrice = 2.99f;

/// The first value of FireBaseEventPurchase.
enum PurchaseReport : int { PurchaseCount = 0, PurchaseRevenue = 1, PurchaseFirst = 2 };

void Report(int event, int a = 0, int b = 0)
{
    CJniCALLMgr::instance()->SendFireBaseEvent(event, a, b);
}

void ReportIfFirst(int product)
{
    // The total is a float, so anything up to a millionth counts as nothing paid yet.
    if (GameStatus().m_fTotalPay <= 0.000001f) {
        Report(FireBaseEventPurchase, PurchaseFirst, product);
        GameStatus().UpdateUserInfo(UserInfoFirstPurchase, 0);
    }
}

void AddToTotal(int product, float price)
{
    GameStatus().UpdateMoneyPayInfo(product, 1);
    GameStatus().AddTotalPay(price);
}

void Book(int product)
{
    AddToTotal(product, GameStatus().GetPrice(product));
    Report(FireBaseEventPurchase, PurchaseCount, product);
    Report(FireBaseEventPurchase, PurchaseRevenue, product);
}

// Saves the family's bought status, sends its event and then empties the offer slot. SlotOf gives
// a reference, so the assignment changes the game status itself.
void MarkBought(packs::Family family)
{
    CGameStatusMgr& status = GameStatus();
    switch (family) {
    case packs::Family::NewPlayer:
        status.UpdateUserInfo(UserInfoNewPlayerPack, 1);
        status.SaveNewPlayerBuyStatus(1);
        Report(FireBaseEventWelcomePackPaid);
        break;
    case packs::Family::SpecialOffer:
        status.SaveLastSpecialOfferBuyStatus(1);
        Report(FireBaseEventOfferPaid);
        break;
    case packs::Family::BigSale:
        status.SaveLastBigSaleBuyStatus(1);
        Report(FireBaseEventBigSalePaid);
        break;
    }
    packs::SlotOf(family).ID = OfferSlot::kNone;
}

} // namespace

void Record(int product)
{
    ReportIfFirst(product);
    Book(product);
}

void RecordPack(int kind, int product)
{
    // An unknown kind marks nothing, yet the payment is still reported and booked.
    if (const auto family = packs::FamilyOf(kind)) {
        MarkBought(*family);
    }
    ReportIfFirst(product);
    Report(FireBaseEventGiftPack, PackPaid, product);
    Book(product);
}

int BreakPiggy()
{
    CGameStatusMgr& status = GameStatus();
    // Kept in a local so that the amount credited is also the one answered, whatever OverPigGift
    // does to the piggy.
    const int coins = status.m_nPigMoney;
    status.m_piggyOffer.ID = OfferSlot::kNone;
    Report(FireBaseEventPiggyPaid);
    ReportIfFirst(kPiggyProduct);
    // Bypasses Book, so no PurchaseCount or PurchaseRevenue is sent here, and the price is the
    // constant instead of GetPrice.
    AddToTotal(kPiggyProduct, kPiggyPrice);
    status.AddMoney(coins);
    status.OverPigGift();
    return coins;
}

void ShowPiggyOpening(engine::Node& screen)
{
    ui::PlaySound("sound/New/GoldenPiggy_Open.mp3");
    ui::PlayOnce(screen, "PigGift/actions/GoldenPiggy.ExportJson", 1, ui::ScreenCenter(), 100010);
}

void ReportGoods(const ItemList& goods, int product, bool reportsStage)
{
    for (const sItemOutInfo& item : goods) {
        // Sent once for each entry of lives, with the stage reached, ahead of that entry's units.
        if (item.Type == RewardLife && reportsStage) {
            Report(FireBaseEventLives, LivesRefilled, GameStatus().GetReachStage());
        }
        award::ReportUnits(FireBaseEventPurchaseDetail, item, product);
    }
}

} // namespace payments
