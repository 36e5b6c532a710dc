/*
 * Shows the logo over a plain backdrop, settles the state of the save's checksum and goes on to
 * the title. After init, control passes along a chain of timers: two seconds to DelayLoadSheduler,
 * then a tenth of a second to ProcessTimeSheduler, which changes the scene. Which way the checksum
 * is handled hangs on m_bDataErrorShown, which the data error tip sets before it comes here.
 */
#include "app/scenes/StartLoadingLayer.h"

#include "base/Random.h"
#include "core/CAudioMgr.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "engine/Engine.h"
#include "engine/services/Log.h"
#include "ui/Notifications.h"
#include "ui/Routes.h"
#include "ui/Screen.h"

using namespace engine;

namespace {

constexpr int kTagLogo = 101;
constexpr float kLogoSeconds = 2.0f;
constexpr const char* kLogoExport = "Loading/StudioLogoAni.ExportJson";

} // namespace

Ref<Scene> StartLoadingLayer::createScene()
{
    Ref<Scene> scene = Make<Scene>();
    scene->Add<StartLoadingLayer>().Z(5);
    return scene;
}

bool StartLoadingLayer::init()
{
    CGameStatusMgr& status = GameStatus();
    Random().Reseed(static_cast<std::uint32_t>(status.GetLocalTime()));
    if (status.m_nFirstLaunch == 1)
        CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventLaunchFunnel, LaunchStepSplash, 1);
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventBannerState, BannerShown);

    // The purges come before the backdrop and the logo are loaded, so that they clear out what
    // earlier scenes left and not this scene's own pictures.
    PurgeAnimations();
    PurgeAtlases();
    PurgeUnusedTextures();
    Observe(ui::notify::kStartLoadingFore,
            [this] { After(0.1f, "foreground", [] { Post(ui::notify::kComeToForeground); }); });

    AddBackdrop(*this);
    if (status.GetCurrentStage() == 0)
        CAudioMgr::instance()->preLoadMusic("sound/New/MagicBook_Bgm.mp3");
    ShowLogo();
    SwallowTouches();
    After(kLogoSeconds, "DelayLoadSheduler", [this] { DelayLoadSheduler(); });
    return true;
}

void StartLoadingLayer::AddBackdrop(Node& layer)
{
    const Size window = WindowSize();
    // Each axis is scaled on its own, so the picture fills the window even if its proportions
    // change: 640 x 960 in a window of 1280 x 960 is scaled by 2 and 1. A picture without a size
    // is left alone, as the division would be by zero.
    Sprite& backdrop = layer.Add<Sprite>("Loading/TeamLogo_Bg.png").At(ui::ScreenCenter());
    if (!backdrop.ContentSize().IsEmpty())
        backdrop.SetScale(window.width / backdrop.Width(), window.height / backdrop.Height());
}

void StartLoadingLayer::ShowLogo()
{
    GameStatus().LoadArmatureExport(kLogoExport);
    Add<Armature>(kLogoExport).At(ui::Design(320, 560)).Z(5).Tagged(kTagLogo).Play(0);
    CAudioMgr::instance()->PlayEffect("sound/Rain_Game.mp3");
}

void StartLoadingLayer::DelayLoadSheduler()
{
    // Reads and clears the flag in one step, so one data error leads to one repair and the next
    // splash stores the checksum again.
    if (std::exchange(GameStatus().m_bDataErrorShown, false))
        VerifyData();
    else
        GameStatus().StoreFirstChecksum();
    After(0.1f, "ProcessTimeSheduler", [this] { ProcessTimeSheduler(); });
}

void StartLoadingLayer::ProcessTimeSheduler()
{
    routes::GoToTitle();
}

void StartLoadingLayer::VerifyData()
{
    GameStatus().RepairData();
}

void StartLoadingLayer::OnEnter()
{
    LogDebug("Scene 2 onEnter");
}

void StartLoadingLayer::OnEnterTransitionDidFinish()
{
    LogDebug("Scene 2: onEnterTransitionDidFinish");
}

void StartLoadingLayer::OnExitTransitionDidStart()
{
    LogDebug("Scene 2: onExitTransitionDidStart");
}

void StartLoadingLayer::OnExit()
{
    LogDebug("Scene 2 onExit");
}
