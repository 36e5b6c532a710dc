/*
 * Answers the game's numbered platform messages on the desktop, using screens, timers and switches
 * that can decide in the player's place. Start messages set a state, and later polls read it and
 * move it on. Answers from a screen come back through callbacks that hold `this`, so the object
 * must outlive any open screen. Sign-in has no poll of its own: a start message sets a deadline,
 * and the getters for the user's details notice when it has passed.
 */
#include "platform/desktop/DesktopJava.h"

#include "engine/services/Clock.h"
#include "engine/services/KeyValueStore.h"
#include "platform/Settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace desktop {
namespace {

/// The title screen starts a purchase that it never polls. Real ones are polled every 0.2 s.
constexpr double kPurchaseLapseSeconds = 0.5;
constexpr double kAuthorisationSeconds = 0.5;
constexpr double kUpdateSeconds = 2.0;

constexpr int kNoNativeAd = 1;
constexpr int kDeviceNumber = 1;

double Now()
{
    return engine::GetClock().SteadySeconds();
}

/// Lets a switch decide in the player's place.
void Run(Course course, const Screens::Outcome& outcome, const std::function<void()>& askPlayer)
{
    // Silent calls nothing, so the caller's state stays as it was before. Courses other than
    // Normal, Silent and Succeeds, Unavailable among them, report failure.
    if (course == Course::Normal) {
        askPlayer();
    } else if (course != Course::Silent) {
        outcome(course == Course::Succeeds);
    }
}

} // namespace

DesktopJava::DesktopJava(Screens& screens, std::string avatarUrl)
    : m_screens(screens), m_avatarUrl(std::move(avatarUrl))
{
}

int DesktopJava::HandleAdsMessage(int type, int a, int b)
{
    // Reported before the message is acted on, so the observer hears of it ahead of its effects.
    Accept("ads", {type, a, b});
    switch (type) {
    case AdsEventVideoReady: return m_switches.video == Course::Unavailable ? kVideoNotReady : kVideoReady;
    case AdsEventPollVideo: return PollVideo();
    case AdsEventPollPurchase: return PollPurchaseOrShowPage(a);
    case AdsEventPollUpdate: return PollUpdate(a);
    case AdsEventNativeAdQuery: return kNoNativeAd;
    case AdsEventDeviceNumber: return kDeviceNumber;
    case AdsEventInstalledVersion: return Settings::instance()->m_nVersionCode;
    case AdsEventChannelLaunchSource: return m_bChannelCentreOpened ? 1 : 0;

    case AdsEventPlayRewardedVideo: StartVideo(); break;
    case AdsEventStartPurchase: StartPurchase(); break;
    case AdsEventStartUpdate: m_updateStart = Now(); break;
    case AdsEventOpenChannelCentre: m_bChannelCentreOpened = true; break;
    case AdsEventExitDialog: AskToQuit(); break;
    default: break;
    }
    // Also: no safe-area inset, the sky bonus may be offered, and there is no splash to wait for.
    return 0;
}

void DesktopJava::AskToQuit()
{
    m_screens.AskToQuit([this](bool quits) {
        if (quits) {
            m_screens.Quit();
        }
    });
}

void DesktopJava::StartVideo()
{
    // Set before Run, because a switch may call the outcome at once and its result would otherwise
    // be overwritten.
    m_video = VideoPlaying;
    const auto outcome = [this](bool watched) { m_video = watched ? VideoFinished : VideoFailed; };
    Run(m_switches.video, outcome, [&] { m_screens.ShowVideo(outcome); });
}

int DesktopJava::PollVideo()
{
    // The bridge counts every "finished" as one more video.
    return m_video == VideoFinished ? std::exchange(m_video, VideoClosed) : m_video;
}

void DesktopJava::StartPurchase()
{
    // Nothing is shown yet: the first poll asks the player.
    m_purchase = Purchase::Requested;
    m_purchaseStart = Now();
}

int DesktopJava::PollPurchaseOrShowPage(int page)
{
    // Requested at 10.0 s, a purchase first polled at 10.3 s goes ahead. First polled at 10.6 s it
    // is dropped, and that same poll opens a legal page instead.
    if (m_purchase == Purchase::Requested && Now() - m_purchaseStart > kPurchaseLapseSeconds) {
        m_purchase = Purchase::None;
    }
    // One message serves two purposes, and without a purchase under way it means a page. Asking
    // for the privacy page leaves a current purchase in its state.
    if (page == LegalPagePrivacy || m_purchase == Purchase::None) {
        m_screens.ShowLegalPage(page == LegalPagePrivacy ? LegalPagePrivacy : LegalPageAgreement);
        return PurchaseFailed;
    }
    if (m_purchase == Purchase::Requested) {
        // Leaves Requested before Run, so that later polls do not ask again and the lapse no
        // longer applies. If a switch settles the matter at once, this very poll returns the
        // result.
        m_purchase = Purchase::Asking;
        const auto outcome = [this](bool confirmed) { m_purchase = confirmed ? Purchase::Paid : Purchase::Failed; };
        Run(m_switches.purchase, outcome, [&] { m_screens.AskToPurchase(outcome); });
    }
    if (m_purchase == Purchase::Asking) {
        return PurchasePending;
    }
    // The result is given once. Another poll finds no purchase and would open a page.
    return std::exchange(m_purchase, Purchase::None) == Purchase::Paid ? PurchasePaid : PurchaseFailed;
}

int DesktopJava::PollUpdate(int what) const
{
    if (what == UpdatePollProgress) {
        // Halfway through, 1 s after the start, this gives 50; it stays at 100 once the time is
        // up.
        return static_cast<int>(std::min((Now() - m_updateStart) / kUpdateSeconds, 1.0) * 100);
    }
    switch (m_switches.update) {
    case Course::Normal:
    case Course::Succeeds: return PermissionGranted;
    case Course::Silent: return PermissionUndecided;
    default: return PermissionRefused;
    }
}

int DesktopJava::HandleGooglePlayMessage(int a, int b, int c)
{
    return Accept("store", {a, b, c});
}

int DesktopJava::HandleStatisticMessage(int id, int a, int b, int c)
{
    return Accept("firebase", {id, a, b, c});
}

int DesktopJava::HandleTAMessage(int id, int a, int b, int c)
{
    return Accept("doza", {id, a, b, c});
}

int DesktopJava::HandleWeChatMessage(int type, int a, int b)
{
    const bool authorises = m_switches.wechat == Course::Normal || m_switches.wechat == Course::Succeeds;
    // A repeated start does not push the deadline back.
    if (type == WechatEventStartLogin && authorises && !m_authorisationEnd) {
        m_authorisationEnd = Now() + kAuthorisationSeconds;
    }
    return Accept("wechat", {type, a, b});
}

bool DesktopJava::IsAuthorised()
{
    // No timer runs: the first call after the deadline stores the flag. The stored flag decides,
    // so one that is already set is enough without a new sign-in.
    if (m_authorisationEnd && Now() >= *m_authorisationEnd) {
        engine::GetStore().SetInt(DesktopJava::kAuthorisedKey, 1);
    }
    return engine::GetStore().GetInt(DesktopJava::kAuthorisedKey) != 0;
}

std::string DesktopJava::GetOpenID()
{
    // Empty until the sign-in is complete, as are the name and the icon address.
    return IsAuthorised() ? "desktop-player" : "";
}

std::string DesktopJava::GetUserName()
{
    return IsAuthorised() ? "Islander" : "";
}

std::string DesktopJava::GetIconAddress()
{
    return IsAuthorised() ? m_avatarUrl : "";
}

int DesktopJava::Accept(const char* channel, std::initializer_list<int> arguments) const
{
    if (m_observer) {
        // Gives lines such as "ads 3 0 0", and formats them only when somebody listens. The 0
        // returned below is the reply that the store, statistics and sign-in handlers pass on.
        m_observer(fmt::format("{} {}", channel, fmt::join(arguments, " ")));
    }
    return 0;
}

} // namespace desktop
