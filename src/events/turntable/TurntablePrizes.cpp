/*
 * Credits what a spin has won and then works through the gifts of the nodes reached. ShowAward()
 * credits and shows a prize, a tap sends it off through DoGetAwardShow(), and
 * ShowAwardOverCallBack() lets the guide go on and opens the first gift due. Each gift's closing
 * callback looks for the next, until none is owed. Cash leaves this path: it opens its own panel
 * and closes the screen, so gifts wait for a later visit. PayOwedPrize() enters the same path for
 * a spin that was cut short.
 */
#include "events/turntable/TurntablePrizes.h"

#include "cash/FreeGetMoneyLayer.h"
#include "cash/envelope/EnvelopeKinds.h"
#include "core/CAudioMgr.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "engine/Engine.h"
#include "events/turntable/PinkAwardLayer.h"
#include "events/turntable/TurntableRules.h"
#include "shop/award/AwardLayer.h"
#include "shop/award/Crediting.h"
#include "ui/Ui.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr int kTagPrizeMask = 100001;
constexpr int kTagPrize = 100002;
constexpr int kTagCashPanel = 10001;
/// A count of lives from here on is seconds of unlimited lives, whatever the id.
constexpr int kLeastUnlimitedCount = 100;

// Sources in the analytics.
constexpr int kCoinsFromCoinSpin = 6;
constexpr int kCoinsFromVideoSpin = 7;
constexpr int kCoinsFromNode = 8;
constexpr int kItemFromSpin = 6;
constexpr int kItemFromNode = 7;
constexpr int kDozaCoinsFromSpin = 9;
constexpr int kDozaItemFromSpin = 7;

CJniCALLMgr& Java()
{
    return *CJniCALLMgr::instance();
}

void CreditItem(const sItemOutInfo& prize)
{
    GameStatus().AddItem(prize.Id, prize.Count);
    award::ReportUnits(FireBaseEventItemGained, prize, kItemFromSpin);
    Java().SendDozaEvent(DozaEventItemGained, kDozaItemFromSpin, prize.Id - 1);
}

// The count decides what is sent: 1 goes out as ordinary lives, 1800 as half an hour of unlimited
// lives. Both travel by mail instead of being added to the status here, which is why the picture
// later flies to the mailbox.
void CreditLives(const sItemOutInfo& prize)
{
    Java().SendDozaEvent(DozaEventItemGained, kDozaItemFromSpin,
                         prize.Id == award::kSingleLifeId ? award::kReportedLife : award::kReportedUnlimitedLife);
    const bool unlimited = prize.Count >= kLeastUnlimitedCount;
    const sItemOutInfo lives{RewardLife, unlimited ? kUnlimitedLifeId : award::kSingleLifeId, prize.Count};
    if (unlimited) {
        award::GiftMail({lives.Type, lives.Id, lives.Count}, "OK");
    } else {
        award::MailLives(lives);
    }
    award::ReportUnits(FireBaseEventItemGained, lives, kItemFromSpin);
}

void CreditCoins(int coins, bool coinSpin)
{
    Java().SendFireBaseEvent(FireBaseEventCoinsGained, coinSpin ? kCoinsFromCoinSpin : kCoinsFromVideoSpin, coins);
    // Added before the second report, which carries the new balance.
    GameStatus().AddMoney(coins);
    Java().SendDozaEvent(DozaEventCoinsGained, kDozaCoinsFromSpin, coins, GameStatus().GetMoney());
}

// Gives null for a slot outside the table, such as a stored one that the table does not have.
// Callers test for it before they show a prize.
const sItemOutInfo* PrizeOf(int slot)
{
    const ItemList& prizes = turntable::PrizeTable();
    return slot >= 0 && slot < std::ssize(prizes) ? &prizes[static_cast<std::size_t>(slot)] : nullptr;
}

} // namespace

TurntablePrizes::TurntablePrizes(PinkAwardLayer& screen) : m_screen(screen)
{
    // Hidden until a prize of lives flies to it. A tap on it does the same as a tap on the prize.
    m_pMailButton = ui::AddButton(screen,
                                  {.pictures = "Mail/Mailbox_Icon_1.0.png",
                                   .pressed = "Mail/Mailbox_Icon_1.1.png",
                                   .at = ui::Design(588, 772),
                                   .z = 99},
                                  [this] { DoGetAwardShow(); })
                        .Hidden();
}

void TurntablePrizes::ShowAward(int slot, bool coinSpin)
{
    // Cleared in the frame that credits the prize, or opens the envelope of a cash one.
    GameStatus().ClearOwedPrize();
    const sItemOutInfo* prize = PrizeOf(slot);
    if (!prize) {
        // Without a prize the sequence still goes on, so the guide and any gift due are not held
        // up.
        ShowAwardOverCallBack();
        return;
    }
    Java().SendFireBaseEvent(FireBaseEventTurntable, turntable::ReportPrize, slot);
    m_nLastPrize = slot;
    if (prize->Type == turntable::kPrizeCash) {
        HandOverCash(*prize);
        return;
    }

    ui::AddMask(m_screen, {.tag = kTagPrizeMask, .z = 100}).Faded(100).Run(FadeTo(0.1f, 255));
    m_pPicture = ui::AddSprite(m_screen, fmt::format("PinkAward/Turntable_Prize_{}.png", slot), ui::Design(320, 580),
                               201, kTagPrize)
                     .Scaled(0.8f)
                     .Run(ScaleTo(0.2f, 1));
    // Opens the latch of DoGetAwardShow() again for the new picture.
    m_bLeaving = false;
    switch (prize->Type) {
    case RewardItem: CreditItem(*prize); break;
    case RewardLife: CreditLives(*prize); break;
    // Every type other than items, lives and cash is credited as coins.
    default: CreditCoins(prize->Count, coinSpin); break;
    }
    m_screen.TopBar().UpdateMoneyShow();
}

void TurntablePrizes::HandOverCash(const sItemOutInfo& prize)
{
    CAudioMgr::instance()->PlayBgMusic(PinkAwardLayer::kMapMusic, true);
    // Opened on the running scene and not on this screen, which closes a moment later and must not
    // take the panel with it. The count is in hundredths: 250 is shown as 2.5.
    ui::Open<FreeGetMoneyLayer>(RunningScene(), m_screen.ZOrder() + 1, kTagCashPanel)
        .ShowContent(EnvelopeLucky, static_cast<float>(prize.Count) / 100);
    Java().SendDozaEvent(DozaEventItemGained, kDozaItemFromSpin, prize.Id - 1);
    m_screen.CloseNow();
}

void TurntablePrizes::DoGetAwardShow()
{
    m_screen.RemoveChildByTag(kTagPrizeMask);
    // The exchange lets the first tap through and turns away further ones while the picture is
    // leaving; otherwise a second animation would end the prize twice. With no prize on show the
    // flag is left alone.
    if (!IsShown() || std::exchange(m_bLeaving, true)) {
        return;
    }
    const Action over = Call([this] { ShowAwardOverCallBack(); });
    // Not null here: a picture is on show, and ShowAward() checks the slot before it stores it and
    // adds the picture.
    if (PrizeOf(m_nLastPrize)->Type != RewardLife) {
        ui::PlaySound(ui::kSoundAwardReach);
        m_pPicture->Run(Sequence(ScaleTo(0.2f, 0.5f), over));
        return;
    }
    ui::PlaySound("sound/AwardMove.mp3");
    m_pMailButton->SetVisible(true);
    const Vec2 to = m_pMailButton->Position();
    // The curve rises to a point 300 above the middle of the way and then bends into the mailbox,
    // which serves as both second control point and end. From (320, 580) to (588, 772) the first
    // control point is (454, 976).
    const Action flight = EaseIn(BezierTo(1, (m_pPicture->Position() + to) / 2 + Vec2{0, 300}, to, to), 2);
    m_pPicture->Run(Sequence(Parallel(flight, ScaleTo(1, 0.2f)), Call([this] { AwardFlyToMailCallBack(); }), over));
}

void TurntablePrizes::AwardFlyToMailCallBack()
{
    ui::PlaySound(ui::kSoundAwardReach);
    m_pMailButton->Run(Sequence(ui::Pulse(1.2f, 0.2f, 0.2f), Hide()));
}

void TurntablePrizes::ShowAwardOverCallBack()
{
    m_screen.Guide().Resume();
    PayOwedGifts();
    // Removed last, because after a tap it is this picture's own action that is running the
    // callback.
    m_pPicture.Remove();
}

bool TurntablePrizes::PayOwedPrize()
{
    CGameStatusMgr& status = GameStatus();
    const int slot = status.m_nSpOwedPrize;
    if (slot == TurntableState::kNoOwedPrize) {
        return false;
    }
    // A stored slot that the table does not have is dropped. False then sends the caller on to the
    // gifts, as if nothing had been owed.
    if (!PrizeOf(slot)) {
        status.ClearOwedPrize();
        return false;
    }
    ShowAward(slot, status.m_nSpOwedPrizeByVideo == 0);
    return true;
}

void TurntablePrizes::PayOwedGifts()
{
    // Opens one gift at most; the next is looked for when its show closes.
    if (const int node = turntable::FirstOwedNode(); node != turntable::kNoNode) {
        ShowGetNodeAwardGift(node);
    }
}

void TurntablePrizes::ShowGetNodeAwardGift(int node)
{
    const ItemList gift = turntable::NodeGift(node);
    Java().SendFireBaseEvent(FireBaseEventTurntable, turntable::ReportNodeGift, node + 1);
    for (const sItemOutInfo& reward : gift) {
        if (reward.Type == RewardCoins) {
            Java().SendFireBaseEvent(FireBaseEventCoinsGained, kCoinsFromNode, reward.Count);
        }
        award::ReportUnits(FireBaseEventItemGained, reward, kItemFromNode);
    }
    m_screen.TopBar().DoTopUiAnimation(false);

    // Stored together with the gift, so that quitting during its show cannot have it paid twice.
    m_nPaidNode = node;
    GameStatus().SetNodeAwardAcqureInfo(node);
    AwardLayer::Open(
        m_screen, AwardKindTurntableGift + node, gift, [this] { ShowAwardCallBack(); }, AwardOfferNone,
        AwardLayer::kTagOverPanel);
}

void TurntablePrizes::ShowAwardCallBack()
{
    // The box is ticked after the show, although the gift was stored as taken when the show
    // opened.
    m_screen.PowerBar().CheckBox(m_nPaidNode);
    m_screen.TopBar().UpdateMoneyShow();
    m_screen.TopBar().DoTopUiAnimation(true);
    PayOwedGifts();
}
