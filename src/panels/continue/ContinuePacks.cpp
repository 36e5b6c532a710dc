/*
 * Sells the gift pack or piggy bank offered on the continue panel. BuyItemCallBack remembers the
 * option, covers the panel and starts the purchase, which answers with success or failure. Both
 * answers go through EndPurchase, and success then opens the piggy bank or grants the pack. The
 * gift type and option are read again at that point, so they must still name what was bought.
 */
#include "panels/continue/ContinuePacks.h"

#include "base/CGamePublic.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "shop/award/AwardLayer.h"
#include "shop/packs/GiftLayer.h"
#include "shop/packs/GiftPacks.h"
#include "shop/packs/Payments.h"
#include "shop/store/CoinCountUp.h"
#include "ui/Ui.h"

using namespace engine;

namespace panels {

void ContinuePacks::BuyItemCallBack(int option)
{
    const bool isPiggy = m_nGiftType == kPiggyBank;
    // Only one video or purchase may run at a time, and a gift type that is neither the piggy bank
    // nor in a pack family has no product to buy.
    if (m_video.IsPending() || m_purchase.IsPending() || !(isPiggy || packs::FamilyOf(m_nGiftType))) {
        return;
    }
    m_nOption = option;
    const int product = isPiggy ? payments::kPiggyProduct : packs::ProductOf(m_nGiftType, option);
    // The cover goes up before the purchase starts. If an answer came during Start, a cover added
    // afterwards would stay up with nothing left to lift it.
    ShowTouchMask(true);
    m_purchase.Start(
        m_panel, product, [this] { PaySuccessNotification(); }, [this] { PayFailureNotification(); });
    CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventGiftPack, payments::PackStarted, product);
}

void ContinuePacks::PaySuccessNotification()
{
    EndPurchase();
    ui::PlaySound("sound/New/DollarBuySuccess.mp3");
    if (m_nGiftType == kPiggyBank) {
        OpenPiggyBank();
    } else if (packs::FamilyOf(m_nGiftType)) {
        GrantPack();
    }
}

void ContinuePacks::PayFailureNotification()
{
    EndPurchase();
}

void ContinuePacks::EndPurchase()
{
    m_purchase.Cancel();
    ShowTouchMask(false);
}

void ContinuePacks::OpenPiggyBank()
{
    const int coins = payments::BreakPiggy();
    payments::ShowPiggyOpening(m_panel);

    // The counter would jump to the new balance by itself.
    auto& counter = *m_panel.ChildByTag<ui::CoinCounter>(kTagCoinCounter);
    counter.StopAllTimers();
    // The count-up writes to the counter's own label, so the regular refresh is stopped first and
    // taken up again only by this callback at the end.
    counter.Add<CoinCountUp>(*counter.ChildByTag<Label>(ui::kTagCountLabel), coins,
                             [&counter] { counter.RefreshEvery(kCoinRefreshSeconds); });
}

void ContinuePacks::GrantPack()
{
    payments::RecordPack(m_nGiftType, packs::ProductOf(m_nGiftType, m_nOption));
    // Undoes the Park below once the award is over; without it the panel would stay out of sight.
    const auto AwardShowOverCallBack = [this] { m_panel.Unpark(); };
    AwardLayer::Open(m_panel, AwardKindPlain, packs::GoodsOf(m_nGiftType, m_nOption), AwardShowOverCallBack,
                     AwardOfferNone, AwardLayer::kTagOverPanel);
    m_panel.Park();
}

void ContinuePacks::ShowTouchMask(bool shown)
{
    constexpr int kTagTouchMask = 13334;
    // Removing any earlier cover first means that showing it twice still leaves one, which a
    // single call with false takes away.
    m_panel.RemoveChildByTag(kTagTouchMask);
    if (shown) {
        ui::AddTouchCover(m_panel, 21000000, kTagTouchMask).SwallowTouches();
    }
}

void ContinuePacks::GiftMoreInfoCallBack()
{
    ui::OpenOver<GiftLayer>(m_panel, GiftLayer::kTag).SetAndShowGiftType(m_nGiftType);
}

void ContinuePacks::CheckTimeScheduleSelector(Label& timeLabel)
{
    const auto family = packs::FamilyOf(m_nGiftType);
    if (!family) {
        return;
    }
    const int secondsLeft = packs::SecondsLeft(*family);
    timeLabel.SetText(CGamePublic::HoursMinutesSeconds(secondsLeft));
    // The label has already been set from the time read above, so it shows zero when the expired
    // slot is reset to its default.
    if (secondsLeft == 0) {
        packs::SlotOf(*family) = {};
    }
}

} // namespace panels
