/*
 * Puts the victory panel together and decides what opens on top of it. init drops the board in and
 * builds the results, the buttons and the cash parts on it; the setters pass figures on to those
 * parts, so they can be called only after init. Half a second later a delayed step offers the rate
 * prompt or, if that is not due, goes on to the cash-out list and the pop-up that the rules
 * choose. The buttons and the cash part share the panel's m_bBusy and m_video.
 */
#include "panels/victory/GameVictoryLayer.h"

#include "base/Random.h"
#include "cash/FreeGetMoneyLayer.h"
#include "core/CAudioMgr.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "core/CUserDataMgr.h"
#include "events/RankLayer.h"
#include "panels/victory/VictoryButtons.h"
#include "panels/victory/VictoryCash.h"
#include "panels/victory/VictoryResults.h"
#include "panels/victory/VictoryRules.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

void ReportVictory()
{
    constexpr int kReportLevelWon = 1010;
    CJniCALLMgr& java = *CJniCALLMgr::instance();
    const int level = GameStatus().GetCurrentStage();
    java.SendAdsEvent(AdsEventBannerState, BannerHidden);
    java.SendAdsEvent(AdsEventLevelReport, level * 10, kReportLevelWon);
    java.SendAdsEvent(AdsEventVictoryShown, 1, level);
    java.SendAdsEvent(AdsEventLevelStage, LevelStageEnded, level);
}

} // namespace

Ref<Scene> GameVictoryLayer::createScene()
{
    return MakeScene<GameVictoryLayer>();
}

// Both are defined here because the header just forward-declares the three parts, and unique_ptr
// needs their complete types to delete them.
GameVictoryLayer::GameVictoryLayer() = default;
GameVictoryLayer::~GameVictoryLayer() = default;

bool GameVictoryLayer::init()
{
    RunningScene().RemoveChildByTag(ui::kTagLevelEnvelopePanel);
    // The level's graphics are not needed again.
    PurgeAllCaches();
    ReportVictory();
    Random().Reseed(static_cast<std::uint32_t>(GameStatus().GetLocalTime()));

    Dim({.fadeIn = 0.01f, .delay = 0.8f});
    Sprite& board = DropIn("GameVictory/End_Board_Win.png", 520, {.fromY = 1440, .sound = ""});
    CAudioMgr::instance()->PlayBgMusic("sound/win.mp3", false);
    // The buttons keep a reference to the results, so the results are built first; as members they
    // are also destroyed last.
    m_results = std::make_unique<panels::VictoryResults>(board);
    m_buttons = std::make_unique<panels::VictoryButtons>(*this, *m_results);
    m_cash = std::make_unique<panels::VictoryCash>(*this);

    OnKey([this](Key key) { return onKeyReleased1(key); });
    After(0.5f, "pop-ups", [this] { DelayShowRedScueduler(); });
    return true;
}

void GameVictoryLayer::setScore(int score)
{
    m_results->SetScore(score);
}

void GameVictoryLayer::setCoins(int coins)
{
    m_results->SetCoins(coins);
}

void GameVictoryLayer::setStar(int stars, int bonus, bool record)
{
    m_results->ShowStars(stars, bonus, record);
}

void GameVictoryLayer::setAddStageFlag(bool newStage)
{
    m_bNewStage = newStage;
    // A replayed level offers no cash video. The delayed pop-up step reads the flag too, so it has
    // to be set before that step runs.
    if (!newStage || !ui::IsVideoReady()) {
        m_cash->WithdrawVideo();
    }
}

void GameVictoryLayer::ShowMoneyFlyUp(float amount)
{
    m_cash->ShowMoneyFlyUp(amount);
}

bool GameVictoryLayer::onKeyReleased1(Key key)
{
    if (key != Key::Back) {
        return false;
    }
    panels::LeaveForMap();
    return true;
}

bool GameVictoryLayer::DelayBackCallBack()
{
    if (!panels::IsRatePromptDue(GameStatus().GetReachStage(), GameStatus().m_nAlreadyRank != 0)) {
        return false;
    }
    ui::Open<RankLayer>(RunningScene(), 100001);
    return true;
}

void GameVictoryLayer::DelayShowRedScueduler()
{
    if (DelayBackCallBack()) {
        return;
    }
    // Reached only when the rate prompt did not open, so the two never cover each other.
    m_cash->AnnounceDueDegree();

    constexpr int kAdPlaceVictory = 4;
    // Readiness is asked again here, as a video may have come or gone since the panel was built.
    const bool cashOnOffer = ui::IsVideoReady() && m_bNewStage;
    switch (panels::PopupAfterVictory(GameStatus().GetReachStage(), cashOnOffer, keys::kNewPlayerRed.Read() != 0)) {
    case panels::VictoryPopup::FirstEnvelope: OpenFirstEnvelope(); break;
    case panels::VictoryPopup::Advertisement:
        CJniCALLMgr::instance()->SendAdsEvent(AdsEventVictoryAd, 0, kAdPlaceVictory);
        break;
    case panels::VictoryPopup::None: break;
    }
}

void GameVictoryLayer::OpenFirstEnvelope()
{
    constexpr int kTagEnvelope = 10001;
    constexpr float kFirstCash = 8.88f;
    CUserDataMgr::SaveEnterGame();
    m_cash->WithdrawVideo();
    ui::OpenOver<FreeGetMoneyLayer>(*this, kTagEnvelope).ShowContent(EnvelopeNewPlayer, kFirstCash);
    // Once this is stored, PopupAfterVictory no longer chooses the envelope.
    keys::kNewPlayerRed.Write(1);
}

void GameVictoryLayer::FlowerTimeSheduler()
{
    for (const char* streamers :
         {"GameVictory/Caidai1.plist", "GameVictory/Caidai2.plist", "GameVictory/Caidai3.plist"}) {
        Add<Particles>(streamers).At(ui::Design(320, 800)).Z(100).RemoveWhenFinished();
    }
}

void GameVictoryLayer::ShakeScene(int times, float interval, float amplitude)
{
    std::vector<Action> round;
    // The four jumps cancel out: with an amplitude of 10 the layer goes 10 right and back, then 10
    // along y and back. A round takes four intervals, and Place puts the layer at the origin in
    // the end.
    for (const Vec2 direction : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        round.push_back(Sequence(Delay(interval), MoveBy(0, direction * amplitude)));
    }
    Run(Sequence(Repeat(Sequence(std::move(round)), times), Place({})));
}
