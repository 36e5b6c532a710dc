/*
 * Hides the banner, waits four seconds and then adds a page in the middle of the layer that takes
 * two seconds to turn.
 */
#include "app/scenes/StartLoadingBgLayer.h"

#include "core/CJniCALLMgr.h"
#include "engine/nodes/PageTurn.h"

using namespace engine;

namespace {

constexpr float kTiltDegrees = -15;
constexpr float kWaitSeconds = 4;
constexpr float kTurnSeconds = 2;

} // namespace

Ref<Scene> StartLoadingBgLayer::createScene()
{
    Ref<Scene> scene = Make<Scene>();
    // The tilt is on the layer, so the page added later as its child leans with it.
    scene->Add<StartLoadingBgLayer>().SetRotationX(kTiltDegrees);
    return scene;
}

bool StartLoadingBgLayer::init()
{
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventBannerState, BannerHidden);
    After(kWaitSeconds, "turn", [this] { TurnPage(); });
    return true;
}

void StartLoadingBgLayer::TurnPage()
{
    Add<Sprite>("Story/MagicBook_Page.png").At(Center()).Run(PageTurn(kTurnSeconds));
}
