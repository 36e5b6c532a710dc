/*
 * Builds the title screen and leads from it into the game. The artwork moves in first, then the
 * loading bar appears, and the end of its fade starts a timer that counts to a hundred without
 * measuring any work. When the count is over, the bar gives way to the start button and the two
 * legal links, which do not exist before that. Starting goes to the map or straight into stage 1,
 * depending on m_nFirstLogin. The calls to the Java side cover the banner, the safe border and the
 * exit dialog.
 */
#include "map/title/MainMenuLayer.h"

#include <fmt/core.h>

#include "base/CGameRunningDataMgr.h"
#include "base/Random.h"
#include "base/Saturate.h"
#include "core/CAudioMgr.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "core/GameTime.h"
#include "map/chapter/BigSelectStageLayer.h"
#include "map/title/TitleBackgrounds.h"
#include "platform/JavaEvents.h"
#include "ui/ConsentPanel.h"
#include "ui/Ui.h"
#include "ui/routes/LevelRoutes.h"

using namespace engine;

namespace {

constexpr int kTagBar = 10002;
constexpr int kTagBarFrame = 10003;
constexpr int kTagLoadingText = 10008;
constexpr int kTagFlare = 99;
constexpr int kFrontZ = 30;

constexpr int kFullPercent = 100;
/// The full bar stays for a tick.
constexpr int kLastTick = kFullPercent + 2;
constexpr const char* kProgressTimer = "ProgressSheduler";
constexpr const char* kProgressFont = "MainMenuLayer/Main_FirstScreen_ProgressFont.fnt";

void GreetJavaSide()
{
    CJniCALLMgr& java = *CJniCALLMgr::instance();
    java.SendAdsEvent(AdsEventBannerState, BannerShown);
    // The exchange sets the flag and returns its old value, so this block is skipped on later
    // visits for as long as the flag stays set.
    if (!std::exchange(GameStatus().m_bTitleShown, true)) {
        java.SendAdsEvent(AdsEventStartPurchase);
        GameStatus().m_nResumeGraceTime = SaturatingAdd(GameTime(), 10);
    }
    // The same event is sent twice, and the two answers are the two borders in order. The calls
    // must stay separate statements, because C++ does not fix the order in which function
    // arguments are evaluated.
    const auto first = static_cast<float>(java.SendAdsEvent(AdsEventSafeBorder));
    const auto second = static_cast<float>(java.SendAdsEvent(AdsEventSafeBorder));
    CGameRunningDataMgr::instance()->setSafeBorder(first, second);
}

// Decides the route out of the title: zero leads into stage 1, any other value to the map. Zero is
// also a condition for showing the consent panel.
bool HasSeenMap()
{
    return GameStatus().m_nFirstLogin != 0;
}

/// Land comes up from below the screen, and settles.
Action Rise(float height, float seconds, float settleSeconds)
{
    // The rise overshoots by 5 and sinks back: the first land starts at -80, climbs 170 to 90 and
    // rests at 85.
    return Sequence(Parallel(MoveBy(seconds, {0, height}), ScaleTo(seconds, 1)), MoveBy(settleSeconds, {0, -5}));
}

/// The loading display waits for the logo to land.
Action AppearAfterLogo(float seconds)
{
    return Sequence(Delay(1.6f), FadeIn(seconds));
}

} // namespace

Ref<Scene> MainMenuLayer::createScene()
{
    Ref<Scene> scene = Make<Scene>();
    ui::Open<MainMenuLayer>(*scene, kTag, kTag);
    return scene;
}

bool MainMenuLayer::init()
{
    GameStatus().UpdateUserInfo(UserInfoScreenEntered, 1);
    GreetJavaSide();
    Random().Reseed(static_cast<std::uint32_t>(GameStatus().GetLocalTime()));
    // The caches are emptied before this screen asks for its pictures; done later, it could drop
    // what had just been loaded.
    PurgeAllCaches();
    CAudioMgr::instance()->PlayBgMusic(kMusic, true);

    AddNotices();
    AddScenery();
    AddLoadingBar();

    GameStatus().SetMoveFlag(0);
    OnKey([this](Key key) { return onKeyReleased1(key); });
    if (!HasSeenMap() && !ui::ConsentPanel::IsGiven())
        Add<ui::ConsentPanel>();
    return true;
}

void MainMenuLayer::AddNotices()
{
    const Sprite& advice = ui::AddSprite(*this, "MainMenuLayer/Main_GameAdvice.png", {ui::ScreenCenter().x, 130}, 20);
    const int playerId = GameStatus().m_nPlayerID;
    if (playerId == Account::kNoPlayerID)
        return;
    // The label hangs by its bottom edge, 10 above the picture: with a picture 60 high centred at
    // 130, the id starts at 170.
    const Vec2 above = advice.Position() + Vec2(0, advice.Height() / 2 + 10);
    ui::AddLabel(*this, {.font = kProgressFont, .at = above, .anchor = anchors::kBottom, .z = kFrontZ}, playerId)
        .Scaled(0.5f)
        .Tinted(colors::kBlack);
}

void MainMenuLayer::AddScenery()
{
    const float top = ui::ScreenTop();
    ui::AddSprite(*this, "MainMenuLayer/Main_Bg_Color.png", ui::ScreenCenter()).Scaled(1.05f).Run(ScaleTo(1.3f, 1));
    ui::AddSprite(*this, "MainMenuLayer/Main_Cloud1.png", {ui::ScreenCenter().x, top}).Anchored(anchors::kTop);
    ui::AddSprite(*this, "MainMenuLayer/AgeShow.png", {WindowSize().width - 20, top - 30}).Anchored(anchors::kTopRight);

    // The logo waits a second hidden, drops from 1280 to 640 and bounces up to 670. That takes 1 +
    // 0.25 + 0.25 + 0.15 = 1.65 seconds, which the 1.6-second delay in AppearAfterLogo matches, so
    // the two should change together.
    m_pLogo = ui::AddSprite(*this, "MainMenuLayer/Main_Logo.png", ui::Design(320, 1280), 10)
                  .Hidden()
                  .Run(Sequence(Delay(1), Show(), MoveBy(0.25f, {0, -640}),
                                Parallel(ScaleTo(0.25f, 1.05f), MoveBy(0.25f, {0, 30})), ScaleTo(0.15f, 1)));
    ui::AddSprite(*this, "MainMenuLayer/Main_Land1.png", ui::Design(320, -80), 10)
        .Scaled(1.25f)
        .Run(Rise(170, 1.1f, 0.2f));
    ui::AddSprite(*this, "MainMenuLayer/Main_Land2.png", ui::Design(320, -75), 5)
        .Scaled(1.25f)
        .Run(Rise(190, 0.8f, 0.3f));
}

void MainMenuLayer::AddLoadingBar()
{
    const Vec2 at = ui::Design(320, 230);
    ui::AddSprite(*this, "MainMenuLayer/Main_FirstScreenTxt1.png", ui::Design(320, 320), 15, kTagLoadingText)
        .Faded(0)
        .Run(AppearAfterLogo(0.9f));
    ui::AddSprite(*this, "MainMenuLayer/Main_FirstScreen_ProgressEmpty.png", at, kFrontZ, kTagBarFrame)
        .Faded(0)
        .Run(AppearAfterLogo(0.4f));
    // The bar's own action starts the count, 1.6 + 0.4 = 2 seconds after it is added. The start
    // button is reached only through this call, so without it the title would stay at the empty
    // bar.
    m_pProgress = Add<ProgressBar>("MainMenuLayer/Main_FirstScreen_ProgressFull.png")
                      .At(at)
                      .Z(kFrontZ)
                      .Tagged(kTagBar)
                      .Faded(0)
                      .Run(Sequence(AppearAfterLogo(0.4f), Call([this] { EnterSceneDelayCallBack(); })));
    m_pProgressLabel = ui::AddLabel(*this, {.font = kProgressFont, .at = at + Vec2(0, 2), .z = kFrontZ}, "0%")
                           .Faded(0)
                           .Run(AppearAfterLogo(0.4f));
}

void MainMenuLayer::EnterSceneDelayCallBack()
{
    Every(0.0167f, kProgressTimer, [this] { ProgressSheduler(); });
}

void MainMenuLayer::ProgressSheduler()
{
    // Counting happens before the test, so the first tick shows 1%. Ticks 1 to 100 move the bar,
    // 101 does nothing, and 102 ends the count, about 1.7 seconds after it began.
    if (++m_nProgress <= kFullPercent) {
        m_pProgress->SetPercent(static_cast<float>(m_nProgress));
        m_pProgressLabel->SetText(fmt::format("{}%", m_nProgress));
    } else if (m_nProgress == kLastTick) {
        StopTimer(kProgressTimer);
        DoAfterLoadProcessBar();
    }
}

void MainMenuLayer::DoAfterLoadProcessBar()
{
    // The label was given no tag, so it is removed through its handle and the other three by tag.
    m_pProgressLabel.Remove();
    ui::RemoveTagged(*this, {kTagBar, kTagBarFrame, kTagLoadingText});
    m_pStartButton =
        ui::AddButton(*this, {.pictures = "MainMenuLayer/Main_StartGame", .at = ui::Design(320, 290), .z = 10},
                      [this] { MenuPlayGoCallBack(); });
    AddLegalLinks();
}

void MainMenuLayer::AddLegalLinks()
{
    // The line itself is not seen; it only places its two links.
    Sprite& line = ui::AddSprite(*this, "MainMenuLayer/Protocol_word.png", ui::Design(190, 200), kFrontZ).Faded(0);
    Menu& menu = ui::AddMenu(line, kFrontZ);
    ui::AddButton(menu, {.pictures = "MainMenuLayer/Protocol_Btn1.png", .at = {318, line.Height() / 2}},
                  [] { ui::ConsentPanel::menuUserCallback(); });
    ui::AddButton(menu, {.pictures = "MainMenuLayer/Protocol_Btn2.png", .at = {453, line.Height() / 2}},
                  [] { ui::ConsentPanel::menuPrivacyCallback(); });
    // The menu is a child of the line, so PlayGo can hide both links by hiding this one node.
    m_pLinkLine = line;
}

void MainMenuLayer::MenuPlayGoCallBack()
{
    PlayGoBackCallBack();
}

void MainMenuLayer::PlayGoBackCallBack()
{
    GameStatus().ResetLastRedPackgeTime();
    if (HasSeenMap()) {
        ReplaceScene(BigSelectStageLayer::createScene(), {1, colors::kWhite});
    } else {
        // GoToLevel is given no stage, so the stage has to be chosen before it is called.
        GameStatus().GotoStage(1);
        routes::GoToLevel();
    }
}

// Takes only the Back key. The screen itself stays as it is; the Java side is asked for the exit
// dialog.
bool MainMenuLayer::onKeyReleased1(Key key)
{
    if (key != Key::Back)
        return false;
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventExitDialog);
    return true;
}

void MainMenuLayer::StartLightMove()
{
    if (m_bLightStopped)
        return;
    // The flare is made on the first call and kept under its tag; later calls find it and play it
    // again from its first animation. The handler below stops it at the end of a loop, so each
    // call gives one pass.
    if (auto* flare = ChildByTag<Armature>(kTagFlare)) {
        flare->Play(0);
        return;
    }
    ui::AddArmature(*this, "MainMenuLayer/Flare_Test.ExportJson", 0, ui::Design(320, WindowSize().height / 2), 100,
                    kTagFlare)
        .Scaled(0.8f)
        .OnMovement([](Armature& flare, MovementEvent event) {
            if (event == MovementEvent::LoopComplete)
                flare.Stop();
        });
}

void MainMenuLayer::menuCloseCallback()
{
    ui::PlayClick();
    m_bLightStopped = true;
    // The button exists only after the loading bar is gone. Before that, a call just clicks and
    // stops further flares.
    if (m_pStartButton)
        PlayGo();
}

void MainMenuLayer::PlayGo()
{
    if (HasSeenMap()) {
        // A second call during the bounce drops the first sequence together with the start queued
        // at its end, so the game is entered once. The bounce lasts 0.37 seconds.
        m_pStartButton->StopAllActions();
        m_pStartButton->Scaled(1).Run(Sequence(ScaleTo(0.05f, 1.1f), ScaleTo(0.06f, 0.9f), ScaleTo(0.06f, 1.03f),
                                               ScaleTo(0.06f, 0.97f), ScaleTo(0.06f, 1.01f), ScaleTo(0.06f, 0.99f),
                                               ScaleTo(0.02f, 1), Call([this] { PlayGoBackCallBack(); })));
        return;
    }
    // For a new player no scene is replaced here: the button fades, the logo leaves upwards, and
    // the background, if there is one, is given its play flag. The link line was made together
    // with the button, so it exists whenever the button does.
    m_pStartButton->Run(FadeOut(0.3f));
    m_pLinkLine->SetVisible(false);
    m_pLogo->Run(MoveTo(0.5f, ui::Design(320, 1410)));
    if (auto* background = ui::ParentOrScene(*this).ChildByTag<MainMenuBgLayer>(MainMenuBgLayer::kTag))
        background->SetPlayFlag();
}
