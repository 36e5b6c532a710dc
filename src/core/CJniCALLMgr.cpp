/*
 * Carries the game's events to the Java side and does the bookkeeping that belongs to them. In
 * SendAdsEvent the order matters: the network report and the resume grace come before the Java
 * call, while a finished video is counted after it, because that depends on the answer. Analytics
 * events may be dropped before they reach Java; the plain senders pass their arguments on
 * unchanged.
 */
#include "core/CJniCALLMgr.h"

#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/save/SaveKeys.h"
#include "platform/AdPluginJni.h"
#include "platform/Settings.h"

using platform::JavaSide;

namespace {

constexpr int kShortGraceSeconds = 30;
constexpr int kLongGraceSeconds = 60;
constexpr const char* kPlaceholderPrice = "VND124567";

/// The Java side is about to cover the game; coming back from that is no return of the player.
void ExtendResumeGrace(int seconds)
{
    CGameStatusMgr& status = GameStatus();
    // With the clock at 1000 and 30 seconds given, the grace ends at 1030. A later call replaces
    // this end.
    status.m_nResumeGraceTime = SaturatingAdd(status.GetTime(), seconds);
}

void ReportNetworkChoice(int type)
{
    CGameStatusMgr& status = GameStatus();
    if (type == AdsEventPlayRewardedVideo) {
        status.AddPlayTotalVideoTimes();
        JavaSide().HandleGooglePlayMessage(StoreEventAdNetwork, AdPlaceVideo, status.m_videoAd.ChooseNetwork());
    } else if (type == AdsEventInterstitial) {
        JavaSide().HandleGooglePlayMessage(StoreEventAdNetwork, AdPlacePopup, status.m_popupAd.ChooseNetwork());
    }
}

} // namespace

int CJniCALLMgr::SendAdsEvent(int type, int a, int b)
{
    if (Settings::instance()->UsesOnlineParameters()) {
        ReportNetworkChoice(type);
    }
    if (type == AdsEventInterstitial && b == InterstitialGeneric) {
        ExtendResumeGrace(kShortGraceSeconds);
    } else if (type == AdsEventPlayRewardedVideo || type == AdsEventStartUpdate) {
        ExtendResumeGrace(kLongGraceSeconds);
    }

    const int answer = JavaSide().HandleAdsMessage(type, a, b);
    // A poll made for cash is not counted here, even when it answers that the video is finished.
    if (type == AdsEventPollVideo && b != VideoPollForCash && answer == VideoFinished) {
        GameStatus().UpdateCashVideoTimesData();
        GameStatus().AddNewPlayTotalVideoTimes();
    }
    return answer;
}

int CJniCALLMgr::SendGooglePlayEvent(int a, int b, int c)
{
    return JavaSide().HandleGooglePlayMessage(a, b, c);
}

int CJniCALLMgr::SendFireBaseEvent(int id, int a, int b, int c)
{
    // Ids up to this limit belong to the main game and are dropped in other game types. This check
    // comes before the mark below, so a dropped event is not recorded as sent.
    if (id <= FireBaseEventLastOfMainGame && GameStatus().m_nGameType != GameTypeMain) {
        return 0;
    }
    if (id >= FireBaseEventFirstOncePerInstall && id <= FireBaseEventLastOncePerInstall) {
        const auto sent = keys::kEventUseInfo(id);
        if (sent.Read() != 0) {
            return 0;
        }
        // Marked before the call, so the event goes out at most once, whatever Java answers.
        sent.Write(1);
    }
    return JavaSide().HandleStatisticMessage(id, a, b, c);
}

int CJniCALLMgr::SendDozaEvent(int id, int a, int b, int c)
{
    return JavaSide().HandleTAMessage(id, a, b, c);
}

int CJniCALLMgr::SendWechatEvent(int type, int a, int b)
{
    ExtendResumeGrace(kLongGraceSeconds);
    return JavaSide().HandleWeChatMessage(type, a, b);
}

std::string CJniCALLMgr::GetWechatData(int kind)
{
    switch (kind) {
    case WechatDataAvatar: return JavaSide().GetIconAddress();
    case WechatDataNickname: return JavaSide().GetUserName();
    // Any kind other than the avatar and the nickname gets the open ID.
    default: return JavaSide().GetOpenID();
    }
}

std::string CJniCALLMgr::GetProductPrice(int /*product*/)
{
    return kPlaceholderPrice;
}

std::string CJniCALLMgr::GetProductDoublePlusPrice(int /*product*/, int /*second*/)
{
    return kPlaceholderPrice;
}
