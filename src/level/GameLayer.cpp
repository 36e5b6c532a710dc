/*
 * Assembles the level's scene and brings one attempt up and down. On init the layer removes any
 * level still live, reloads the common resources, sets up the board data and creates the
 * LevelContext, whose LevelStart owner then takes over. The static p_sGameLayer marks the live
 * layer: init sets it, and the destructor clears it only while it still points to the same layer.
 * After that the layer itself does little more than route the back key.
 */
#include "level/GameLayer.h"

#include "base/Random.h"
#include "core/CAudioMgr.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "data/CConfigFileMgr.h"
#include "level/LevelNodes.h"
#include "level/board/GameBgLayer.h"
#include "level/flow/Attempt.h"
#include "level/flow/FlyingOffers.h"
#include "level/flow/GameForeLayer.h"
#include "level/flow/LevelMath.h"
#include "level/flow/LevelStart.h"
#include "level/flow/SettingsRow.h"
#include "ui/Screen.h"
#include "ui/Tags.h"

#include <array>

using namespace engine;

namespace {

constexpr std::array kAtlases{"GameLayer/ChangeColor.plist", "New_GameElement.plist", "GenerateItems.plist"};
constexpr std::array kAnimations{
    "GameLayer/actions/rq_ice_tx_hanqi_bigyan.ExportJson",
    "GameLayer/actions/rq_ice_star.ExportJson",
    "GameLayer/actions/rq_tg_xiaoc.ExportJson",
    "GameLayer/actions/ElementSwap.ExportJson",
    "GameLayer/actions/Element_Disappear.ExportJson",
    "GameLayer/actions/SpecialEle_Rocket.ExportJson",
    "GameLayer/actions/SpecialEle_Bomb_Detonator.ExportJson",
    "GameLayer/actions/PixieGemEffects.ExportJson",
};

void ReportEntry()
{
    CGameStatusMgr& status = GameStatus();
    CJniCALLMgr& java = *CJniCALLMgr::instance();
    if (status.CheckCanShowAds())
        java.SendAdsEvent(AdsEventBannerState, BannerHidden);
    // The comparison is strict, so a player whose furthest stage is exactly kLastStageWithoutAds
    // sends neither event.
    if (status.GetReachStage() > kLastStageWithoutAds) {
        java.SendAdsEvent(AdsEventIconAd);
        java.SendAdsEvent(AdsEventLevelEnter);
    }
    status.UpdateUserInfo(UserInfoScreenEntered, 1);
    java.SendFireBaseEvent(FireBaseEventGameSpeed, 1, Tenths(status.GetGameSpeedTime()));
}

void LoadCommonResources()
{
    for (const char* atlas : kAtlases)
        GameStatus().LoadSpriteFrameFromFile(atlas);
    for (const char* animation : kAnimations)
        GameStatus().LoadArmatureExport(animation);
}

Sprite& AddWordsMask(Node& layer)
{
    // Each axis is stretched on its own, so the picture covers the window whatever its shape: a
    // 320 by 320 picture in a 640 by 960 window is scaled by 2 and 3. A picture without a size is
    // left unscaled, which avoids a division by zero.
    const Size window = WindowSize();
    Sprite& mask = layer.Add<Sprite>("game_words_mengban.png").At(window.Center()).Z(10000).Hidden();
    if (!mask.ContentSize().IsEmpty())
        mask.SetScale(window.width / mask.Width(), window.height / mask.Height());
    return mask;
}

} // namespace

Ref<Scene> GameLayer::createScene()
{
    Ref<Scene> scene = Make<Scene>();
    ui::Open<GameForeLayer>(*scene, 50);
    ui::Open<GameBgLayer>(*scene, 0);
    ui::Open<GameLayer>(*scene, 299, ui::kTagLevelLayer);
    return scene;
}

void GameLayer::ReleaseUnusedSource()
{
    GameStatus().ClearAllCache(Resources::kClearEverything);
}

GameLayer::GameLayer() = default;

GameLayer::~GameLayer()
{
    // Callbacks of timers, actions and children point into the owners, which go next.
    StopAllTimers();
    StopAllActions();
    RemoveAllChildren();
    // A layer that init has replaced may be destroyed after the new one has registered itself.
    // Without this test it would wipe the pointers of the new level.
    if (p_sGameLayer == this) {
        p_sGameLayer = nullptr;
        m_pRuleController = nullptr;
    }
}

bool GameLayer::init()
{
    // There is one board. A level whose scene is still running would go on playing on the new one.
    if (p_sGameLayer)
        p_sGameLayer->RemoveFromParent();

    CGameStatusMgr& status = GameStatus();
    const bool inGame = status.m_nRunMode == RunModeGame;
    ReportEntry();
    // The caches are cleared before the common resources are loaded; the other way round, the
    // clearing would throw away what had just been loaded.
    ReleaseUnusedSource();
    LoadCommonResources();
    Random().Reseed(status.GetTime());

    const StageInfo& stage = CConfigFileMgr::instance()->getStageInfoByStageID(status.GetCurrentStage());
    // The board data is one shared object that outlives the level, so it is set up for this stage
    // before any owner reads it through the new context.
    CGameRunningDataMgr::instance()->InitStageBaseData(stage.BlankType, WindowSize().width);
    m_pLevel = std::make_unique<LevelContext>(*this, stage);
    p_sGameLayer = this;

    // These two note how things stand as the level begins.
    m_pLevel->Get<Attempt>();
    // The result is dropped on purpose: asking for an owner is what constructs it.
    m_pLevel->Get<FlyingOffers>();
    status.m_nEnteredStage = status.GetCurrentStage();
    status.SetMoveFlag(0);
    if (status.m_nGameType == GameTypeMain)
        status.m_nNewStarNum = 0;

    CAudioMgr::instance()->PlayBgMusic("sound/arcade.mp3", true);
    if (!inGame)
        Add<Sprite>("GameLayer/Game_Bg12.png").At(ui::ScreenCenter()).Scaled(1.5f).Faded(170);
    // The mask goes into the shared state before GameStartInit, so the opening can already find it
    // there.
    m_pLevel->State().m_pWordsMask = AddWordsMask(*this);
    m_pLevel->Get<LevelStart>().GameStartInit();
    if (inGame)
        m_pLevel->Get<LevelStart>().AddLoadingCover();

    OnKey([this](Key key) { return onKeyReleased1(key); });
    return true;
}

int GameLayer::GetLeftStep() const
{
    // Reads through the context, so it may be called only once init has created it.
    return m_pLevel->State().m_nLeftStep;
}

bool GameLayer::onKeyReleased1(Key key)
{
    if (key != Key::Back)
        return false;
    // The preview is tested before the cover check, so the back key ends it even when something
    // lies over it. Removing the layer may destroy it, so no member is touched afterwards.
    if (Tag() == kTagEditorPreview) {
        RemoveFromParent();
        return true;
    }
    if (ui::IsCovered(*this))
        return false;
    m_pLevel->Get<SettingsRow>().OnBackKey();
    return true;
}
