/*
 * Builds the weekly turntable screen and moves it between three states: a running week, a week
 * that has ended and a new week waiting for its first tap. init() assembles the parts, then either
 * lets the bar fill and settles old debts in CheckAndOutData(), or goes straight to the new-week
 * presentation. A finished week passes through EndWeek() to that same presentation, and the tap
 * that dismisses it starts the clock. The parts share their progress through GameStatus(), so the
 * stored values have to change before a part is told to redraw.
 */
#include "events/turntable/PinkAwardLayer.h"

#include "base/Random.h"
#include "core/CAudioMgr.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "core/GameTime.h"
#include "engine/Engine.h"
#include "events/turntable/TurntableRules.h"
#include "events/turntable/TurntableWheel.h"
#include "ui/Ui.h"
#include "ui/routes/LevelRoutes.h"

using namespace engine;
using Marker = TurntablePowerBar::Marker;

namespace {

constexpr int kTagBackdrop = 101;
constexpr int kTagWheel = 1000111;
constexpr int kTagPrizeListButton = 5;
constexpr int kTagWeekOverMask = 3001;
constexpr int kTagWeekOverTitle = 3002;
constexpr int kTagNewWeek = 10001101;
constexpr int kTagNewWeekMask = 10001102;
constexpr int kNewWeekMovement = 4;
constexpr int kNewWeekLoop = 11;
/// After more spins than this, a player who has never won the big prize wins it.
constexpr int kSpinsBeforeBigPrize = 6;

Action PopUp()
{
    return ui::Pulse(1.05f, 0.15f, 0.15f);
}

} // namespace

Ref<Scene> PinkAwardLayer::createScene()
{
    return MakeScene<PinkAwardLayer>();
}

// Not a pure draw: the forced branch also writes the win to the game status. With a total of 6
// spins the prize table still decides; from 7 on, a player whose big-prize field is 0 gets the big
// slot without a random number being drawn.
int PinkAwardLayer::GetAwardIndex()
{
    CGameStatusMgr& status = GameStatus();
    if (status.m_nSpTotalUse > kSpinsBeforeBigPrize && status.m_nSpBigAward == 0) {
        status.SetBigAwardInfo();
        return turntable::kBigPrizeSlot;
    }
    return turntable::DrawSlot(turntable::PrizeTable(), Random());
}

bool PinkAwardLayer::init()
{
    CGameStatusMgr& status = GameStatus();
    if (status.m_nScreenAnalytics == 1) {
        CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventTurntableOpened);
    }
    CAudioMgr::instance()->PlayBgMusic("sound/New/TwilightWheel_Bgm.mp3", true);
    CAudioMgr::instance()->preLoadEffect("sound/Turntable_Start.mp3");

    Dim({.picture = ui::kBlackMask, .tag = kTagBackdrop, .fadeIn = ui::kMaskFadeSeconds});
    AddWheel();
    m_topBar.emplace(*this, [this] { CloseCallBack(); });
    m_prizes.emplace(*this);
    m_powerBar.emplace(*this, [this](int node) { ClickAwardBoxCallBack(node); });

    // A first visit without any power has no bar to fill and nothing to settle, so it goes
    // directly to the presentation, whose dismissal starts the guide. Any other visit lets the bar
    // fill before debts and the week's end are looked at.
    if (status.m_nFirstSpin == 1 || status.m_nSpPower != 0) {
        InitPinkData();
        CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventTurntable, turntable::ReportOpened);
    } else {
        status.ResetSpPower();
        PowerBar().UpdatePowerSwallowPos(Marker::Placed);
        ShowNewChange();
    }
    Every(0.1f, "TimeLeftScheduleSelector", [this] { TopBar().TimeLeftScheduleSelector(); });
    p_sGameLayer = *this;
    return true;
}

void PinkAwardLayer::AddWheel()
{
    // The depths interleave with those of the power bar: the wheel at 3 lies under the bar's
    // background and fills at 4 to 6, the frame at 10 covers them, and the prize-list button at 11
    // is level with the gift boxes.
    m_pWheel = Add<TurntableWheel>().At(ui::ScreenCenter()).Z(3).Tagged(kTagWheel);
    ui::AddSprite(*this, "PinkAward/Turntable_Background_5.png", ui::Design(320, 732), 10, kTagWheelFrame);
    m_pPrizeListButton = ui::AddButton(*this,
                                       {.pictures = "PinkAward/Turntable_Award_Tips_Box_5.png",
                                        .at = ui::ScreenCenter(),
                                        .z = 11,
                                        .tag = kTagPrizeListButton},
                                       [this] { ClickAwardBoxCallBack(turntable::kNoNode); });
}

void PinkAwardLayer::InitPinkData()
{
    // The rest waits for the end of the fill, so no gift or week-over title appears over a bar
    // that is still moving. Until then the marker stays where its constructor parked it, outside
    // the picture.
    PowerBar().Fill([this] {
        PowerBar().UpdatePowerSwallowPos(Marker::Placed);
        CheckAndOutData();
    });
}

void PinkAwardLayer::CheckAndOutData()
{
    // Read once: the same value picks the branch below and goes to the controls, even when
    // EndWeek() has run in between.
    const int day = GameStatus().GetSpDayIndex();
    // A spin that the game left before its wheel stopped pays now. Its node gift follows the prize, as after a spin.
    const bool paidOwedPrize = Prizes().PayOwedPrize();
    if (day < TurntableState::kSpinDays) {
        // A gift is still owed when its spin won cash, or the screen was closed over the prize.
        if (!paidOwedPrize) {
            Prizes().PayOwedGifts();
        }
    } else if (GameStatus().m_nSpStartTime != 0) {
        EndWeek();
    }
    TopBar().TimeLeftScheduleSelector();
    m_controls.SetDayIndex(day);
    m_controls.UpdateShowButton();
}

void PinkAwardLayer::EndWeek()
{
    // Copied before the reset, because both the report and the choice of ending need the old
    // week's power.
    const int power = GameStatus().m_nSpPower;
    CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventTurntable, turntable::ReportWeekOver, power);
    // The reset comes before the redrawing: the marker's number, the boxes and the bar's target
    // are all read from the stored status.
    GameStatus().ResetSpPower();
    PowerBar().UpdatePowerSwallowPos(Marker::Parked);
    PowerBar().RebuildBoxes();
    // The week-over title is for a player who began the bar but did not complete it. If the last
    // threshold were 35, a power of 12 would show the title, while 0 or 35 would empty the bar at
    // once and present the new week.
    if (power != 0 && power < turntable::Thresholds().back()) {
        ShowOutData();
    } else {
        PowerBar().Drain(0);
        ShowNewChange();
    }
}

void PinkAwardLayer::ShowOutData()
{
    ui::PlaySound("sound/New/TwilightWheel_Reset.mp3");
    ui::AddMask(*this, {.picture = ui::kBlackMask, .tag = kTagWeekOverMask, .z = 199, .fadeIn = ui::kMaskFadeSeconds});
    ui::AddSprite(*this, "PinkAward/Turntable_Title_1.png", ui::Design(320, 530), 200, kTagWeekOverTitle)
        .Run(Sequence(PopUp(), Delay(2), Call([this] { ShowOutDataOverCallBack(); })));
}

void PinkAwardLayer::ShowOutDataOverCallBack()
{
    ui::RemoveTagged(*this, {kTagWeekOverMask, kTagWeekOverTitle});
    PowerBar().Drain(1);
    ShowNewChange();
}

void PinkAwardLayer::ShowNewChange()
{
    ui::PlaySound("sound/New/TwilightWheel_NewWeek.mp3");
    ui::AddMask(*this, {.tag = kTagNewWeekMask, .z = 200});
    // The opening movement plays first; its completion switches the banner to the looping one,
    // which stays until a tap removes the banner by its tag.
    ui::AddArmature(*this, kGiftExport, kNewWeekMovement, ui::ScreenCenter(), 201, kTagNewWeek)
        .OnComplete([](Armature& banner) { banner.Play(kNewWeekLoop, Loop::Yes); });
}

// One tap can do several things. Taking the prize on show goes before the monitor's test run, and
// in either case the list, the tips and the new-week banner are closed as well.
void PinkAwardLayer::OnTouchEnded(const Touch&)
{
    if (Prizes().IsShown()) {
        Prizes().DoGetAwardShow();
    } else if (TurntableMonitor::IsOn()) {
        m_monitor.MakeMonitor();
    }
    RemovePrizeList();
    PowerBar().RemoveTips();
    if (ChildByTag(kTagNewWeek)) {
        DismissNewWeek();
    }
}

void PinkAwardLayer::DismissNewWeek()
{
    CGameStatusMgr& status = GameStatus();
    // Removed first, because OnTouchEnded() looks for this tag: a second tap while the mask is
    // still there then finds no banner and cannot start the week again.
    RemoveChildByTag(kTagNewWeek);
    // A first visit continues with the guide, half a second after the banner has gone.
    if (status.m_nFirstSpin == 0) {
        After(0.5f, "CheckGuideDelayTimeSheduler", [this] { m_guide.CheckAndDoGuide(); });
    }
    m_controls.UpdateShowButton();
    // A spin made beneath the presentation has started the week already.
    if (status.m_nSpStartTime == 0) {
        status.ResetSpPower();
        status.SetSpStartTime(GameTime());
    }
    TopBar().UpdateMoneyShow();
    // ShowNewChange() adds the mask together with the banner, so it can be used here without a
    // check. It outlives the banner by 0.3 seconds.
    ChildByTag(kTagNewWeekMask)->Run(Sequence(Delay(0.3f), RemoveSelf()));
}

void PinkAwardLayer::ClickAwardBoxCallBack(int node)
{
    ui::PlayClick();
    // The guide's first step lifts the prize-list button above its backdrop along with the wheel,
    // so the button could be tapped there. This keeps the list from opening before its own step.
    if (m_guide.IsAtFirstStep()) {
        return;
    }
    if (node != turntable::kNoNode) {
        PowerBar().ToggleTip(node);
        return;
    }
    PowerBar().RemoveTips();
    // An open list is left as it is, so that a second one is not stacked on it under the same
    // tags.
    if (!ChildByTag(ui::kTagTip)) {
        ShowAllAwardInfo();
    }
}

void PinkAwardLayer::ShowAllAwardInfo()
{
    // The guide darkens the screen itself.
    Sprite& mask = ui::AddMask(*this, {.picture = ui::kBlackMask, .tag = ui::kTagTipMask, .z = 999}).Faded(1);
    if (!m_guide.IsRunning()) {
        mask.Run(FadeTo(ui::kMaskFadeSeconds, 255));
    }
    mask.OnTouch({.ended = [this] { RemovePrizeList(); }});

    Sprite& board =
        ui::AddSprite(*this, "PinkAward/Turntable_Award_Tips_Background.png", ui::Design(320, 530), 1000, ui::kTagTip)
            .Run(PopUp());
    ui::AddButton(board,
                  {.pictures = "PinkAward/Turntable_Btn_Close_1.0.png",
                   .pressed = "PinkAward/Turntable_Btn_Close_1.1.png",
                   .at = {board.Width() - 16, board.Height() - 62}},
                  [this] { CloseAwardShowCallBack(); });
    // Called after the board exists: during the guide this leads on to StepPrizeList, which looks
    // the board up by its tag to lift it.
    m_guide.OverGuideStep();
}

// Unlike a touch on the mask, the close button also ends the guide's current step.
void PinkAwardLayer::CloseAwardShowCallBack()
{
    RemovePrizeList();
    m_guide.OverGuideStep();
}

void PinkAwardLayer::RemovePrizeList()
{
    ui::RemoveTagged(*this, {ui::kTagTip, ui::kTagTipMask});
}

void PinkAwardLayer::PlayGoBackCallBack()
{
    routes::GoToLevel();
}

void PinkAwardLayer::CloseCallBack()
{
    if (m_controls.IsBusy()) {
        return;
    }
    // These follow-ups belong to the ordinary close. The cash prize calls CloseNow() without them
    // and starts the map music itself.
    CloseNow([] {
        Post(ui::notify::kShowUiOver, 1);
        CAudioMgr::instance()->PlayBgMusic(kMapMusic, true);
        CJniCALLMgr::instance()->SendAdsEvent(AdsEventInterstitial, 0, InterstitialTurntable);
    });
}
