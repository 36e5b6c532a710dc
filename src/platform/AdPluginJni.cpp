#include "platform/AdPluginJni.h"

#include "platform/JavaEvents.h"

namespace {

AdPluginJni* p_sJavaSide = nullptr;

} // namespace

int AdPluginJni::HandleAdsMessage(int type, int /*a*/, int /*b*/)
{
    // To these polls 0 would mean paid, watched, ready and "version 0".
    switch (type) {
    case AdsEventPollPurchase: return PurchaseFailed;
    case AdsEventPollVideo: return VideoFailed;
    case AdsEventVideoReady: return kVideoNotReady;
    case AdsEventInstalledVersion: return kUnknownVersion;
    default: return 0;
    }
}

int AdPluginJni::GetBuyItemStatus()
{
    return PurchasePending;
}

AdPluginJni& platform::JavaSide()
{
    static AdPluginJni none;
    return p_sJavaSide ? *p_sJavaSide : none;
}

void platform::SetJavaSide(AdPluginJni* java)
{
    p_sJavaSide = java;
}
