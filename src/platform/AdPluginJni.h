#pragma once

#include <string>

/// The Java side of the app: the static methods of "com/nubra/ad/AdPluginJni". JavaEvents.h has the event ids.
///
/// Each method's own body is the answer for a Java side that lacks it, so an instance of this very class stands for
/// having none.
class AdPluginJni {
public:
    virtual ~AdPluginJni() = default;

    virtual int HandleAdsMessage(int type, int a, int b);
    virtual int HandleGooglePlayMessage(int /*a*/, int /*b*/, int /*c*/) { return 0; }
    virtual int HandleStatisticMessage(int /*id*/, int /*a*/, int /*b*/, int /*c*/) { return 0; }
    virtual int HandleTAMessage(int /*id*/, int /*a*/, int /*b*/, int /*c*/) { return 0; }
    virtual int HandleWeChatMessage(int /*type*/, int /*a*/, int /*b*/) { return 0; }

    virtual std::string GetOpenID() { return {}; }
    virtual std::string GetUserName() { return {}; }
    virtual std::string GetIconAddress() { return {}; }

    virtual int HandleBuyItems(int /*product*/) { return 0; }
    virtual int GetBuyItemStatus();
    virtual void ShowAds() {}
    virtual void HideAds() {}
    virtual void ShowMoreAds() {}
    virtual void onBackPressed() {}
    virtual void AddAchivment() {}
    virtual void PlayerRequestSignIn() {}
    virtual void showAchieveMent() {}
};

namespace platform {

/// The Java side that the game talks to.
AdPluginJni& JavaSide();
/// Sets it; null for none. The caller keeps it alive.
void SetJavaSide(AdPluginJni* java);

} // namespace platform
