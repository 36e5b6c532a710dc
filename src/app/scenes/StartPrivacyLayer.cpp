/*
 * Asks for consent if it is still lacking and then hands over to the splash. Both ways through
 * init meet in StartJavaServices, at once or from the panel's callback, and from there a timer
 * polls the Java side until its splash is no longer pending.
 */
#include "app/scenes/StartPrivacyLayer.h"

#include "app/scenes/StartLoadingLayer.h"
#include "core/CJniCALLMgr.h"
#include "ui/ConsentPanel.h"

using namespace engine;

namespace {

constexpr int kTagPrivacyLayer = 2;
constexpr float kPollSeconds = 0.0167f;
constexpr const char* kPollTimer = "checkBackSheduler";

} // namespace

Ref<Scene> StartPrivacyLayer::createScene()
{
    Ref<Scene> scene = Make<Scene>();
    scene->Add<StartPrivacyLayer>().Z(2).Tagged(kTagPrivacyLayer);
    return scene;
}

bool StartPrivacyLayer::init()
{
    StartLoadingLayer::AddBackdrop(*this);
    if (ui::ConsentPanel::IsGiven())
        StartJavaServices();
    else
        ShowUserAndPrivacy();
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventBannerState, BannerShown);
    return true;
}

void StartPrivacyLayer::ShowUserAndPrivacy()
{
    Add<ui::ConsentPanel>([this] { StartJavaServices(); });
}

void StartPrivacyLayer::StartJavaServices()
{
    // Sent on every pass through here, also when consent was given in an earlier run.
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventPrivacyAgreed);
    Every(kPollSeconds, kPollTimer, [this] { checkBackSheduler(); });
}

void StartPrivacyLayer::checkBackSheduler()
{
    // Anything but zero means still pending; the next poll, about a sixtieth of a second later,
    // asks again.
    if (CJniCALLMgr::instance()->SendAdsEvent(AdsEventSplashPending) != 0)
        return;
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventSplashDone);
    ReplaceScene(StartLoadingLayer::createScene());
    // Another poll before this layer is gone would report the splash done and replace the scene a
    // second time.
    StopTimer(kPollTimer);
}
