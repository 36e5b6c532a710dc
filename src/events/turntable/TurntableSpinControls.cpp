#include "events/turntable/TurntableSpinControls.h"

#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "core/GameTime.h"
#include "data/Lookup.h"
#include "engine/Engine.h"
#include "events/turntable/PinkAwardLayer.h"
#include "events/turntable/TurntableRules.h"
#include "events/turntable/TurntableWheel.h"
#include "shop/video/FreeGiftLayer.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr float kUpperY = 160;
constexpr float kLowerY = 90;
constexpr float kAloneY = 155;
constexpr int kFree = 0;
constexpr int kCoinArrivalMovement = 8;

// How the statistics and the two analytics channels name a spin.
constexpr int kCrystalUseSpin = 11;
constexpr int kFireBaseCoinsOnSpin = 17;
constexpr int kFireBaseVideoPlace = 4;
constexpr int kDozaCoinsOnSpin = 8;
constexpr int kDozaVideoPlace = 3;

CJniCALLMgr& Java()
{
    return *CJniCALLMgr::instance();
}

void RemoveWithMenu(Handle<Button>& button)
{
    if (button) {
        ui::MenuOf(*button).RemoveFromParent();
    }
    button.Reset();
}

} // namespace

Button* TurntableSpinControls::SpinButton() const
{
    return m_pSpinButton && m_pSpinButton->IsEnabled() ? m_pSpinButton.Get() : nullptr;
}

void TurntableSpinControls::UpdateShowButton()
{
    RemoveWithMenu(m_pSpinButton);
    RemoveWithMenu(m_pVideoButton);

    const TwoNumberData noneUsed;
    const TwoNumberData* used = m_nDayIndex >= TurntableState::kSpinDays
                                    ? &noneUsed
                                    : FindRecord(GameStatus().getEveryDayPinkInfo(), m_nDayIndex);
    if (!used) {
        return;
    }
    const auto [coin, video] = turntable::SpinsLeftAfter(*used);
    if (coin) {
        AddSpinButton(video ? kUpperY : kAloneY);
    }
    if (video) {
        AddVideoButton(coin ? kLowerY : kAloneY);
    }
    if (!coin && !video) {
        m_pSpinButton = AddButton("PinkAward/Turntable_Btn_Spin_2.png", "", kAloneY, {}).SetEnabled(false);
    }
}

Button& TurntableSpinControls::AddButton(const char* normal, const char* pressed, float y, Callback<Button&> onTap)
{
    return ui::AddButton(
        m_screen, {.pictures = normal, .pressed = pressed, .at = ui::Design(320, y), .z = 99, .sound = ui::kSoundClick},
        std::move(onTap));
}

void TurntableSpinControls::AddSpinButton(float y)
{
    const auto onTap = [this](Button& sender) { BuyItemCallBack(sender); };
    if (m_screen.Guide().OffersFreeSpin()) {
        m_pSpinButton =
            AddButton("PinkAward/Turntable_Btn_Spin_4.0.png", "PinkAward/Turntable_Btn_Spin_4.1.png", y, onTap)
                .Tagged(kFree);
    } else {
        m_pSpinButton =
            AddButton("PinkAward/Turntable_Btn_Spin_1.0.png", "PinkAward/Turntable_Btn_Spin_1.1.png", y, onTap)
                .Tagged(turntable::kSpinPrice);
    }
}

void TurntableSpinControls::AddVideoButton(float y)
{
    if (ui::IsVideoReady()) {
        m_pVideoButton = AddButton("PinkAward/Turntable_Btn_Spin_3.0.png", "PinkAward/Turntable_Btn_Spin_3.1.png", y,
                                   [this](Button& sender) { ClickVideoCallBack(sender); });
    } else {
        m_pVideoButton = AddButton("PinkAward/Turntable_Btn_Loading.png", "", y, {}).SetEnabled(false);
    }
}

/// While a prize is on show, a press only takes it away.
bool TurntableSpinControls::MayStart()
{
    if (m_bBusy) {
        return false;
    }
    if (m_screen.Prizes().IsShown()) {
        m_screen.Prizes().DoGetAwardShow();
        return false;
    }
    return true;
}

void TurntableSpinControls::BuyItemCallBack(Button& sender)
{
    m_screen.Guide().OnSpinPressed();
    m_screen.RemovePrizeList();
    m_screen.PowerBar().RemoveTips();
    const bool isFree = sender.Tag() == kFree;
    if (!MayStart() || (!isFree && !PayForSpin(sender))) {
        return;
    }
    m_bBusy = true;
    m_bCoinSpin = true;
    if (isFree) {
        DrawAndTurn();
    }
}

/// The wheel starts when the coin has flown to the button. False, with the free gifts opened, without enough coins.
bool TurntableSpinControls::PayForSpin(const Button& sender)
{
    CGameStatusMgr& status = GameStatus();
    const int price = sender.Tag();
    if (status.GetMoney() < price) {
        status.UpdateCrystalUseInfo(kCrystalUseSpin, 0);
        ui::OpenOver<FreeGiftLayer>(m_screen).SetFrom(FreeGiftFromTurntable);
        return false;
    }

    Java().SendFireBaseEvent(FireBaseEventTurntablePurchase);
    const Vec2 from = m_screen.TopBar().CounterPosition();
    const Vec2 to = sender.Position();
    const Action flight = EaseInOut(BezierTo(1, (from + to) / 2 - Vec2{300, 0}, to, to), 1);
    ui::AddSprite(m_screen, "GameVictory/End_Win_ShowCoin_1.png", from, 1001)
        .Faded(0)
        .Scaled(0.5f)
        .Run(Sequence(Parallel(flight, FadeTo(0.3f, 255)), Call([this, to] { CoinMoveOverCallBack(to); }),
                      RemoveSelf()));

    status.AddMoney(-price);
    Java().SendDozaEvent(DozaEventCoinsSpent, kDozaCoinsOnSpin, price, status.GetMoney());
    status.UpdateCrystalUseInfo(kCrystalUseSpin, 1);
    m_screen.TopBar().UpdateMoneyShow();
    Java().SendFireBaseEvent(FireBaseEventTurntable, turntable::ReportCoinSpin);
    Java().SendFireBaseEvent(FireBaseEventCoinsSpent, kFireBaseCoinsOnSpin, status.GetReachStage());
    return true;
}

void TurntableSpinControls::ClickVideoCallBack(Button& sender)
{
    if (!MayStart()) {
        return;
    }
    Java().SendFireBaseEvent(FireBaseEventVideoStarted, kFireBaseVideoPlace);
    m_bBusy = true;
    m_vVideoButtonPos = sender.Position();
    m_video.Start(
        m_screen, [this] { GrantVideoSpin(); }, [this] { m_bBusy = false; },
        {.pollInterval = 0.1f, .pausesAudio = false});
    Java().SendDozaEvent(DozaEventVideoStarted, 1, kDozaVideoPlace);
}

void TurntableSpinControls::GrantVideoSpin()
{
    m_bCoinSpin = false;
    CoinMoveOverCallBack(m_vVideoButtonPos);
    Java().SendFireBaseEvent(FireBaseEventVideoReward, 1, 1);
    Java().SendFireBaseEvent(FireBaseEventTurntable, turntable::ReportVideoSpin);
}

void TurntableSpinControls::CoinMoveOverCallBack(Vec2 at)
{
    ui::PlaySound(ui::kSoundCoinMove);
    ui::PlayOnce(m_screen, PinkAwardLayer::kGiftExport, kCoinArrivalMovement, at, 1000, [this] { DrawAndTurn(); });
}

void TurntableSpinControls::DrawAndTurn()
{
    const int slot = PinkAwardLayer::GetAwardIndex();
    if (slot == turntable::kBigPrizeSlot) {
        GameStatus().SetBigAwardInfo();
    }
    if (TurntableMonitor::IsOn()) {
        m_screen.Monitor().ShowDrawnSlot(slot);
    }
    StartRotate(slot);
}

void TurntableSpinControls::StartRotate(int slot)
{
    if (m_nDayIndex >= TurntableState::kSpinDays) {
        GameStatus().SetSpStartTime(GameTime());
        m_nDayIndex = 0;
    }
    ShowAddPower();
    // Saved with the spin that pays for it, so that the prize outlives a kill or a quit before the wheel stops.
    GameStatus().SetOwedPrize(slot, m_bCoinSpin);
    UpdateShowButton();
    m_screen.TopBar().UpdateMoneyShow();
    m_screen.Wheel().TurnTo(slot, [this](int stoppedOn) {
        m_bBusy = false;
        m_screen.Prizes().ShowAward(stoppedOn, m_bCoinSpin);
    });
}

void TurntableSpinControls::ShowAddPower()
{
    GameStatus().AddSpPower();
    GameStatus().AddSpDayUseInfo(m_bCoinSpin ? 0 : 1, m_nDayIndex);
    m_screen.PowerBar().ShowGain();
}
