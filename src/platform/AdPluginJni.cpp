#include "platform/AdPluginJni.h"

#include "base/Singleton.h"
#include "platform/JavaEvents.h"

namespace {

struct JavaSideSlot : Singleton<JavaSideSlot> {
    AdPluginJni none;
    AdPluginJni* current = nullptr;
};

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
    JavaSideSlot& slot = *JavaSideSlot::instance();
    return slot.current ? *slot.current : slot.none;
}

void platform::SetJavaSide(AdPluginJni* java)
{
    JavaSideSlot::instance()->current = java;
}
