/*
 * Sells the gift packs of one type. BuyItemCallBack starts a purchase, Grant runs when m_purchase
 * completes it, and the end of the reward panel closes this one with m_fnBuyShowOver. Leaving
 * through CloseCallBack runs m_fnReShowOver instead.
 */
#include "shop/packs/GiftLayer.h"

#include "core/CJniCALLMgr.h"
#include "shop/award/AwardLayer.h"
#include "shop/packs/GiftPacks.h"
#include "shop/packs/Payments.h"
#include "ui/Ui.h"

using namespace engine;

bool GiftLayer::init()
{
    Dim({.tag = ui::kTagAltMask, .fadeIn = ui::kMaskFadeSeconds});
    ui::PlaySound("sound/New/PackPanelOut.mp3");
    return true;
}

void GiftLayer::SetCallBackFun(Callback<> buyShowOver, Callback<> reShowOver)
{
    m_fnBuyShowOver = std::move(buyShowOver);
    m_fnReShowOver = std::move(reShowOver);
}

void GiftLayer::BuyItemCallBack(int buttonTag)
{
    const ItemList goods = packs::GoodsOf(m_nGiftType, buttonTag);
    // One purchase at a time; a button without goods does nothing.
    if (m_purchase.IsPending() || goods.empty()) {
        return;
    }
    ui::PlayClick();
    const int product = packs::ProductOf(m_nGiftType, buttonTag);
    // Captures copies, because the locals are gone when the payment completes. The player thus
    // gets the goods looked up at the click.
    m_purchase.Start(*this, product, [this, product, goods] { Grant(product, goods); });
    CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventGiftPack, payments::PackStarted, product);
}

void GiftLayer::Grant(int product, const ItemList& goods)
{
    ui::PlaySound("sound/New/DollarBuySuccess.mp3");
    payments::RecordPack(m_nGiftType, product);
    AwardLayer::Open(
        *this, AwardKindPlain, goods, [this] { AwardShowOverCallBack(); }, AwardOfferNone, AwardLayer::kTagOverPanel);
    payments::ReportGoods(goods, product, m_nGiftType < packs::kFirstBigSale);
    SetZOrder(-1);
}

void GiftLayer::AwardShowOverCallBack()
{
    CloseNow(m_fnBuyShowOver);
}

void GiftLayer::CloseCallBack()
{
    // The poll ends with the panel, and a payment would then buy nothing.
    if (!m_purchase.IsPending() && !IsClosing()) {
        // The IsClosing test keeps another touch during the exit from calling this twice.
        m_fnReShowOver();
        ShrinkOut();
    }
}

void GiftLayer::OnTouchEnded(const Touch& /*touch*/)
{
    // While a board is up, a touch that reaches the panel does not close it.
    if (!HasBoard()) {
        CloseCallBack();
    }
}
