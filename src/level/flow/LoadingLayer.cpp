/*
 * Covers the screen with an animation, does the slow work behind it and then replaces the scene.
 * init takes the loading type and starts one of three ways: own garden, a friend's garden, or
 * level or map. Each goes through PlayAnimation, whose callback carries on once the cover is
 * complete. The level way then loads sounds step by step on a timer, while the friend's way polls
 * m_nTimeCheckState until the time request has passed or failed.
 */
#include "level/flow/LoadingLayer.h"

#include "base/Random.h"
#include "base/Saturate.h"
#include "core/CAudioMgr.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "garden/FriendGardenLayer.h"
#include "garden/GardenLayer.h"
#include "level/GameLayer.h"
#include "net/Backend.h"
#include "ui/Routes.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr int kTagShield = 13334;
constexpr int kTagAnimation = 10001;
constexpr int kFlights = 9; ///< Each is two movements: one covers the screen, the next uncovers it.
constexpr const char* kGardenAnimation = "GreenHouse/actions/GreenHouseLoading.ExportJson";
constexpr const char* kPreloadTimer = "ProcessTimeSheduler";
constexpr const char* kNetCheckTimer = "DelayCheckNetTimeSheduler";

enum GardenMovement { ToFriend = 0, ToHome = 1 };

// The launch flag is cleared once its event is sent, so later loading screens skip it. The banner
// event does not depend on that flag.
void ReportLoading()
{
    CGameStatusMgr& status = GameStatus();
    CJniCALLMgr& java = *CJniCALLMgr::instance();
    if (status.m_nFirstLaunch == 1) {
        java.SendFireBaseEvent(FireBaseEventLaunchFunnel, LaunchStepLoading, 1);
        status.m_nFirstLaunch = 0;
    }
    if (status.CheckCanShowAds())
        java.SendAdsEvent(AdsEventBannerState, BannerHidden);
}

} // namespace

Ref<Scene> LoadingLayer::createScene()
{
    return MakeScene<LoadingLayer>();
}

bool LoadingLayer::init()
{
    CGameStatusMgr& status = GameStatus();
    // A level may have run faster through ApplyGameSpeed. That scale belongs to the Director, not
    // to the level, and would carry over into this animation.
    Director::Current().SetTimeScale(1);
    ReportLoading();
    if (status.m_nStatPlace == StatPlaceEnteringLevel)
        status.ClearAllCache(Resources::kClearEverything);
    ui::AddTouchCover(*this, 21000000, kTagShield).SwallowTouches();
    OnKey([](Key) { return true; });
    ui::PlaySound("sound/New/CloudLoading.mp3");

    // The exchange puts the type back to level or map, so a garden has to be asked for anew each
    // time.
    switch (std::exchange(status.m_nLoadingType, LoadingTypeLevelOrMap)) {
    case LoadingTypeOwnGarden:
        PlayAnimation(kGardenAnimation, ToHome, [] { ReplaceScene(GardenLayer::createScene()); });
        break;
    case LoadingTypeFriendGarden: VisitFriend(); break;
    default: LoadLevelOrMap();
    }
    return true;
}

void LoadingLayer::PlayAnimation(const char* exportPath, int movement, Callback<> then)
{
    m_pAnimation = ui::AddArmature(*this, exportPath, movement, ui::ScreenCenter(), 1000000, kTagAnimation);
    m_pAnimation->OnComplete([then = std::move(then)] { then(); });
}

void LoadingLayer::LoadLevelOrMap()
{
    CGameStatusMgr& status = GameStatus();
    const bool newcomer = status.GetReachStage() == 0;
    // The movements that cover the screen are the even ones: a draw of 4 gives movement 8, and 9
    // uncovers it. The index is kept in the game status because that outlives this layer.
    status.m_nLoadingAnimIndex = newcomer ? 0 : 2 * Random().Below(kFlights);
    m_vPreloadSounds = PreloadList(status.GetCurrentStage());
    PlayAnimation(kLoadingAnimation, status.m_nLoadingAnimIndex, [this, newcomer] {
        if (!newcomer)
            GameStatus().ClearAllCache(Resources::kClearEverything);
        ui::RemoveTagged(*Parent(), {ui::kTagMapLayer, ui::kTagHomeOverlay, ui::kTagLevelLayer});
        Every(0.01f, kPreloadTimer, [this] { ProcessTimeSheduler(); });
    });
}

void LoadingLayer::ProcessTimeSheduler()
{
    // One sound a call, so that no single frame loads the whole list. The call that finds none
    // left stops the timer and leaves.
    if (m_nPreloadIndex < m_vPreloadSounds.size()) {
        CAudioMgr::instance()->preLoadEffect(m_vPreloadSounds[m_nPreloadIndex++]);
        return;
    }
    StopTimer(kPreloadTimer);
    PlayGoBackCallBack();
}

void LoadingLayer::PlayGoBackCallBack()
{
    if (m_nJumpFlag == routes::LoadingTarget::Level) {
        ReplaceScene(GameLayer::createScene());
        return;
    }
    CAudioMgr::instance()->PlayBgMusic("sound/MainMenuBg.mp3", true);
    routes::GoToMap();
}

void LoadingLayer::VisitFriend()
{
    // Without a request the state keeps its initial Passed, and the first check goes straight on
    // to the garden.
    if (GameStatus().m_nEnterFriendGardenFlag != 0)
        DoDailyRequestTime();
    PlayAnimation(kGardenAnimation, ToFriend, [this] {
        // The timer has to exist before the direct call, which stops it by name if the answer is
        // already there. Started afterwards, it would decide a second time 0.25 seconds later.
        Every(0.25f, kNetCheckTimer, [this] { DelayCheckNetTimeSheduler(); });
        DelayCheckNetTimeSheduler();
    });
}

void LoadingLayer::DoDailyRequestTime()
{
    // Set before the request goes out, so that it cannot overwrite an answer. If none comes within
    // 10 seconds, the timer turns Waiting into Failed.
    m_nTimeCheckState = TimeCheck::Waiting;
    After(10, "LoadingRequestTimeSheduler", [this] { LoadingRequestTimeSheduler(); });
    net::RequestTime([this](const net::Reply& reply) { TimeCallBack(reply); }, Hold(*this));
}

void LoadingLayer::TimeCallBack(const net::Reply& reply)
{
    const bool answered = reply.Readable() && !reply["error"].Bool().value_or(false);
    m_nTimeCheckState = answered ? TimeCheck::Passed : TimeCheck::Failed;
}

void LoadingLayer::LoadingRequestTimeSheduler()
{
    if (m_nTimeCheckState == TimeCheck::Waiting)
        m_nTimeCheckState = TimeCheck::Failed;
}

void LoadingLayer::DelayCheckNetTimeSheduler()
{
    if (m_nTimeCheckState == TimeCheck::Waiting)
        return;
    StopTimer(kNetCheckTimer);
    if (m_nTimeCheckState == TimeCheck::Passed)
        ReplaceScene(FriendGardenLayer::createScene());
    else
        ShowNoNetwork();
}

void LoadingLayer::ShowNoNetwork()
{
    ui::ShowNoNetwork(*this, [this] {
        RemoveFromParent();
        if (m_nFreeVisitFromTag == routes::VisitPayment::Free)
            GameStatus().SaveTodayFreeTimeVisit(SaturatingAdd(GameStatus().m_nFreeVisitLeft, 1));
    });
}

void LoadingLayer::SetShowTexture(Picture picture)
{
    constexpr float kSeconds = 1.5f;
    ui::AddSprite(*this, std::move(picture), ui::ScreenCenter(), 10000)
        .Run(Sequence(Parallel(ScaleTo(kSeconds, 1.55f), FadeTo(kSeconds, 50), MoveBy(kSeconds, {0, 145})),
                      RemoveSelf()));
}

void LoadingLayer::SetDispearMode()
{
    m_pAnimation->Play(1).OnComplete([this] { RemoveFromParent(); });
}

void LoadingLayer::DelayErasePreSceneTimeSheduler()
{
    ui::RemoveTagged(ui::ParentOrScene(*this), {ui::kTagMapLayer, ui::kTagHomeOverlay});
}

void LoadingLayer::LoadingTimeSheduler()
{
    DelayErasePreSceneTimeSheduler();
    After(0.02f, "PlayGoBackCallBack", [this] { PlayGoBackCallBack(); });
}

void LoadingLayer::DelayBackCallBack()
{
    ui::Open<GameLayer>(RunningScene(), 10);
}
