/*
 * Covers a host with a mask and a spinner during a network wait, and ends the wait from a timer on
 * that host. Begin resets the state and starts the timer; each tick then checks whether the state
 * has left Waiting or the time is up, so a result is noticed at the next tick and not at once.
 */
#include "ui/NetworkWait.h"

#include "ui/Animations.h"
#include "ui/Screen.h"
#include "ui/Sprites.h"
#include "ui/Tip.h"

#include <cmath>

using namespace engine;

namespace ui {
namespace {

constexpr int kOverlayZ = 100000;
constexpr float kPatienceSeconds = 30;
constexpr const char* kWatchdog = "LoadingNetworkSheduler";

} // namespace

void ShowNetworkLoading(Node& host, Spinner spinner)
{
    if (IsNetworkLoadingShown(host)) {
        return;
    }
    AddMask(host, {.picture = kBlackMask, .tag = kTagWaitMask, .z = kOverlayZ, .fadeIn = kMaskFadeSeconds});
    AddArmature(host, spinner.exportPath, spinner.movement, ScreenCenter({0, 50}), kOverlayZ + 1, kTagWaitAnimation);
}

void HideNetworkLoading(Node& host)
{
    RemoveTagged(host, {kTagWaitMask, kTagWaitAnimation});
}

bool IsNetworkLoadingShown(const Node& host)
{
    return host.ChildByTag(kTagWaitMask) != nullptr;
}

void NetworkWait::Begin(Node& host, Spinner spinner, Callback<> onFinished)
{
    m_nNetState = State::Waiting;
    m_fNetTime = 0;
    m_onFinished = std::move(onFinished);
    ShowNetworkLoading(host, spinner);
    host.Every(1, kWatchdog, [this, &host](float seconds) { LoadingNetworkSheduler(host, seconds); });
}

void NetworkWait::LoadingNetworkSheduler(Node& host, float seconds)
{
    m_fNetTime += seconds;
    // Rounded, since thirty ticks of whole frames may sum to a hair less than 30.
    if (m_nNetState == State::Waiting && std::round(m_fNetTime) < kPatienceSeconds) {
        return;
    }
    HideNetworkLoading(host);
    host.StopTimer(kWatchdog);
    // A wait that ran out is still Waiting here and gets the notice, without a call to
    // m_onFinished.
    if (m_nNetState == State::Finished) {
        // The callback is taken out of the member before it runs, so it can call Begin and store a
        // new one without destroying itself.
        std::exchange(m_onFinished, {})();
    } else {
        ShowNoNetwork(host);
    }
}

} // namespace ui
