/*
 * Polls the game status on three timers and writes what it finds onto the home icons: countdowns
 * every half second, dot numbers every quarter, highlights every second. Icons can be absent or
 * get removed, so the passes test for an icon or its label first. Some passes change state as
 * well: they save the sky arena as complete, let its health recover, set the piggy offer and take
 * away icons that are over. Start expects the icon columns to exist already.
 */
#include "map/home/HomeBadges.h"

#include "base/CGamePublic.h"
#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/FeatureStages.h"
#include "core/GameTime.h"
#include "data/Lookup.h"
#include "map/home/GameUILayer.h"
#include "map/home/HomeIcons.h"
#include "map/home/HomeOffers.h"
#include "map/home/IconHighlight.h"
#include "ui/RedDot.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr int kPiggyPack = 39;

/// What becomes of a dot's number once there has been nothing to count.
enum class NumberAfterZero { Returns, StaysHidden };

/// Asks for the count only if the icon has a dot.
void ShowCount(const HomeIcons::Icon& icon, NumberAfterZero afterZero, std::invocable<CGameStatusMgr&> auto count)
{
    // An absent icon and an icon without a dot both end here, before the count is worked out.
    auto* dot = icon ? icon->ChildByTag<ui::RedDot>(ui::RedDot::kTag) : nullptr;
    if (!dot) {
        return;
    }
    dot->SetCount(std::invoke(count, GameStatus()));
    // Relies on SetCount having settled whether the dot shows. The number is a child with a
    // visibility of its own, and nothing here turns it back on.
    if (!dot->IsVisible() && afterZero == NumberAfterZero::StaysHidden) {
        dot->ChildByTag(ui::RedDot::kTagCount)->SetVisible(false);
    }
}

void ShowEnvelopeTime(const Node& icon)
{
    // Once the waiting time is over the label is hidden and its text is left alone.
    Label& label = icon.ChildByTag<Label>(ui::RedDot::kTagCount)->Hidden(GameStatus().CheckRedPackgeTimeOver());
    if (label.IsVisible()) {
        label.SetText(CGamePublic::MinutesSeconds(GameStatus().GetRedPackgeSecondsLeft()));
    }
}

std::string SkyArenaTimeText(int seconds)
{
    // 90000 seconds read as "1d 1h". Exactly one day is not above the limit, so it already uses
    // the hours, minutes and seconds form.
    return seconds > kSecondsPerDay
               ? fmt::format("{}d {}h", seconds / kSecondsPerDay, seconds % kSecondsPerDay / kSecondsPerHour)
               : CGamePublic::HoursMinutesSeconds(seconds);
}

/// Until Monday begins; 0 from Monday to Thursday.
int WeekendSecondsLeft(int now)
{
    constexpr int kDaysPerWeek = 7;
    // tm_wday counts from Sunday as 0, and the outer remainder turns Sunday's 7 into 0. Friday (5)
    // gives 2 and Saturday (6) gives 1, while Thursday (4) gives 3 and is cut off below.
    const int daysToSunday = (kDaysPerWeek - CGamePublic::LocalTime(now).tm_wday) % kDaysPerWeek;
    // On Friday this is the rest of the day plus two whole days, for Saturday and Sunday.
    return daysToSunday > 2 ? 0 : CGamePublic::SecondsToMidnight(now) + daysToSunday * kSecondsPerDay;
}

} // namespace

void HomeBadges::Start()
{
    m_home.Every(0.5f, "TimeShowSheduler", [this] { TimeShowSheduler(); });
    m_home.Every(0.25f, "UISystemIconNumberCheckSheduler", [this] { UISystemIconNumberCheckSheduler(); });
    // Or the icons would arrive with empty dots and a full countdown.
    TimeShowSheduler();
    UISystemIconNumberCheckSheduler();
}

void HomeBadges::StartHighlights()
{
    m_home.Every(1.0f, "UpdateIconsSheduler", [this] { UpdateIconsSheduler(); });
}

void HomeBadges::TimeShowSheduler()
{
    if (!m_home.AreIconsShown()) {
        return;
    }
    UpdateSkyArenaTimeShow();
    UpdateLightSkyTimeShow();
    if (const HomeIcons::Icon& envelope = m_home.Icons().m_pRedPackgeBtn) {
        ShowEnvelopeTime(*envelope);
    }
    m_home.Offers().UpdateCountdowns();
}

void HomeBadges::UpdateSkyArenaTimeShow()
{
    HomeIcons& icons = m_home.Icons();
    CGameStatusMgr& status = GameStatus();
    if (!icons.m_pSkyArenaBtn) {
        return;
    }
    // Passing the last stage is what completes the arena. It is saved here, ahead of the checks
    // below, so the icon goes in the same pass.
    if (status.m_nSkyArenaComplete != 1 && status.m_nSkyArenaCurrentStage > SkyArenaState::kSkyArenaStages) {
        status.SaveSkyArenaComplete(1);
    }
    const int left = Saturate(SkyArenaState::kSkyArenaSeconds - SecondsSince(status.m_nSkyArenaStartTime));
    if (status.m_nSkyArenaComplete == 1) {
        HomeIcons::Remove(icons.m_pSkyArenaBtn);
    } else if (left <= 0) {
        // Running out of time also slides the other icons out, unlike completion, which just
        // removes this one.
        HomeIcons::Remove(icons.m_pSkyArenaBtn);
        m_home.HideUi(HideForIcon);
    } else {
        // The tag carries the seconds left as a number beside the formatted text.
        icons.m_pSkyArenaTimeLabel->SetText(SkyArenaTimeText(left)).Tagged(left);
    }
}

void HomeBadges::UpdateLightSkyTimeShow()
{
    const Handle<Label>& label = m_home.Icons().m_pLightSkyTimeLabel;
    // Outside an open, uncompleted event the label keeps its last text.
    if (label && GameStatus().CheckLightSkyOpen() && GameStatus().m_nLightCompleted == 0) {
        const int left = WeekendSecondsLeft(GameTime());
        label->SetText(CGamePublic::HoursMinutesSeconds(left)).Tagged(left);
    }
}

void HomeBadges::UISystemIconNumberCheckSheduler()
{
    using enum NumberAfterZero;
    const HomeIcons& icons = m_home.Icons();
    ShowCount(icons.m_pDailyVideoBtn, Returns, &CGameStatusMgr::CheckTodayLeftVideoTimesNumber);
    ShowCount(icons.m_pZeluBtn, Returns, &CGameStatusMgr::CheckCanZeluAward);
    ShowCount(icons.m_pPinkBtn, Returns, &CGameStatusMgr::CheckPinkTaskNumber);
    ShowCount(icons.m_pGreenHouseBtn, StaysHidden, &CGameStatusMgr::CheckGreenHouseTaskNumber);
    ShowCount(icons.m_pAnnorBtn, StaysHidden, &CGameStatusMgr::CheckAnnorNumber);
    ShowCount(icons.m_pSkyExpressBtn, StaysHidden, &CGameStatusMgr::CheckSkyExpressNumber);

    // The hint is a separate child of the greenhouse icon, so hiding the dot does not hide it.
    Node* hint = icons.m_pGreenHouseBtn ? icons.m_pGreenHouseBtn->ChildByTag(HomeIcons::kTagGreenHouseHint) : nullptr;
    if (hint && GameStatus().CheckGreenHouseTaskNumber() <= 0) {
        hint->SetVisible(false);
    }
}

void HomeBadges::UpdateIconsSheduler()
{
    HomeIcons& icons = m_home.Icons();
    CGameStatusMgr& status = GameStatus();
    if (!status.CheckCanShowAds()) {
        HomeIcons::Remove(icons.m_pRemoveAdsBtn);
    }
    if (icons.m_pDailyVideoBtn) {
        highlight::Switch(*icons.m_pDailyVideoBtn, status.CheckHaveVideoCanAward(), highlight::VideoReady,
                          highlight::VideoResting);
    }
    if (icons.m_pRedPackgeBtn) {
        highlight::Switch(*icons.m_pRedPackgeBtn, status.CheckRedPackgeTimeOver(), highlight::EnvelopeReady,
                          highlight::EnvelopeWaiting);
    }
    if (icons.m_pAnnorBtn) {
        highlight::Show(*icons.m_pAnnorBtn, status.CheckHaveAnnorCanAward(), highlight::Honours);
    }
    HighlightEvents();
    HighlightSkyExpress();
    if (icons.m_pPinkBtn && status.GetReachStage() >= kTurntableFromStage) {
        highlight::Show(*icons.m_pPinkBtn, GetPinkCanRotate() != 0, highlight::Turntable);
    }
    HighlightPiggy();
    m_home.Offers().UpdateHighlights();
}

void HomeBadges::HighlightSkyExpress()
{
    HomeIcons::Icon& icon = m_home.Icons().m_pSkyExpressBtn;
    const CGameStatusMgr& status = GameStatus();
    if (!icon) {
        return;
    }
    if (status.m_nSkyExpressIndex < DailyRewards::kSkyExpressFinished) {
        // The condition is negated: while CheckSkyExpressAutoShow holds, the icon gets the
        // claimable highlight, otherwise the waiting one.
        highlight::Switch(*icon, !status.CheckSkyExpressAutoShow(), highlight::ExpressWaiting,
                          highlight::ExpressClaimable);
    } else if (status.GetReachStage() >= kSkyExpressFromStage) {
        HomeIcons::Remove(icon);
    }
}

void HomeBadges::HighlightEvents()
{
    const HomeIcons& icons = m_home.Icons();
    CGameStatusMgr& status = GameStatus();
    // The time label is tested in place of the button that is highlighted. An active highlight is
    // left as it is, so health that changes meanwhile does not alter it in this pass.
    if (icons.m_pLightSkyTimeLabel && !highlight::IsActive(*icons.m_pLightStarBtn)) {
        const bool recovered = SecondsSince(status.m_nSkyLightRecoveTime) >= LightSkyState::kLightSkyRecoverSeconds;
        // At zero health the event still counts as playable once the recovery time has passed.
        const bool playable = status.m_nSkyHealth > 0 || (status.m_nSkyHealth == 0 && recovered);
        highlight::Add(*icons.m_pLightStarBtn, playable ? highlight::LightSkyPlayable : highlight::LightSkyEmpty);
    }
    if (icons.m_pSkyArenaBtn && !highlight::IsActive(*icons.m_pSkyArenaBtn)) {
        // Has to precede the look at the lives, or lives that are due back would still count as
        // lost.
        status.CheckAndHandleRecoverSkyArenaHealth();
        Node& icon = *icons.m_pSkyArenaBtn;
        if (status.m_nSkyArenaLives != 0) {
            highlight::Add(icon, highlight::SkyArenaPlayable).At(icon.Center() + Vec2(0, 2));
        } else {
            highlight::Add(icon, highlight::SkyArenaEmpty);
        }
    }
}

void HomeBadges::HighlightPiggy()
{
    const HomeIcons::Icon& icon = m_home.Icons().m_pPigBtn;
    CGameStatusMgr& status = GameStatus();
    if (!icon) {
        return;
    }
    const std::int64_t onSale = SecondsSince(status.m_nPigTime);
    if (auto* armature = icon->ChildByTag<Armature>(highlight::kTagActive)) {
        // The ending animation plays as the first hour on sale runs out, from 3598 to 3600
        // seconds. The window is wider than one tick of the one-second timer, so a tick that comes
        // slightly late still falls inside it.
        if (onSale >= kSecondsPerHour - 2 && onSale <= kSecondsPerHour) {
            armature->Play(highlight::OfferEnding);
        }
        return;
    }
    // A piggy that is not full, has no start time or has been on sale for a whole day gets no
    // highlight.
    if (!status.IsPigFull() || status.m_nPigTime == 0 || onSale >= kSecondsPerDay) {
        return;
    }
    // The offer counts from m_nPigTime, not from now, so its day is partly used up if the icon is
    // highlighted late.
    status.m_piggyOffer = {kPiggyPack, status.m_nPigTime, kSecondsPerDay, GameTime()};
    HomeOffers::HighlightLastDay(*icon, kSecondsPerDay - onSale);
}

int HomeBadges::GetPinkCanRotate()
{
    constexpr int kSpinsPerDay = 5;
    const int day = DaysSince(GameStatus().m_nSpStartTime);
    // Past the last spin day the records are not consulted and the full five are returned.
    if (day >= TurntableState::kSpinDays) {
        return kSpinsPerDay;
    }
    const TwoNumberData* used = FindRecord(GameStatus().getEveryDayPinkInfo(), day);
    // Two free spins used leave 3. A day without a record gives 0, not 5. With all five used the
    // result is 0 whichever way the condition goes. The subtraction is done in 64 bits so that it
    // cannot overflow before Saturate brings it back to an int.
    return used && (used->FreeSpins < kSpinsPerDay || used->VideoSpins < 0)
               ? Saturate(std::int64_t{kSpinsPerDay} - used->FreeSpins)
               : 0;
}
