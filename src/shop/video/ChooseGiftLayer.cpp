/*
 * Takes a gift box from closed through opening to open, and brings up the loading layer when the
 * panel is left. The box opens after a video, or at once beside an interstitial; when its
 * animation completes, the reward picture appears and Start replaces Open. m_bOpened remembers
 * that the box was opened, and m_bAdGift in the game status carries that beyond this panel.
 */
#include "shop/video/ChooseGiftLayer.h"

#include "base/Random.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "data/CConfigFileMgr.h"
#include "ui/Ui.h"
#include "ui/routes/LevelRoutes.h"

using namespace engine;

namespace {

constexpr int kGuideKey = 10020;
constexpr int kTagGift = 10001;

enum GiftMovement : int { GiftClosed = 0, GiftOpening = 1, GiftOpen = 2 };

// What the analytics channels call this panel's advertisements.
constexpr int kOfferVideo = 3;
constexpr int kOfferInterstitial = 4;
constexpr int kVideoPlace = 10;

bool IsTimedLevel()
{
    return CConfigFileMgr::instance()->getStageInfoByStageID(GameStatus().GetCurrentStage()).IsTimed();
}

} // namespace

bool ChooseGiftLayer::init()
{
    Dim({.picture = "shop/Shop_Black.png", .tag = ui::kTagAltMask, .fadeIn = ui::kMaskFadeSeconds});
    Sprite& board = PopIn("OpenADS/OpenADS_Board.png", 480, {.onArrived = [this] { CheckAndDoGuide(); }});
    AddButtons();
    m_pGift = ui::AddArmature(board, "OpenADS/actions/OpenADS.ExportJson", GiftClosed, {board.Width() / 2, 315}, 100,
                              kTagGift)
                  .OnComplete([this] { ShowReward(); });
    // Clears what an earlier panel may have set, so that leaving without opening the box keeps the
    // flag off.
    GameStatus().m_bAdGift = false;
    return true;
}

void ChooseGiftLayer::AddButtons()
{
    const auto open = [this] { menuOpenCallback(); };
    const auto leave = [this] { menuCloseCallback(); };
    const float middle = Board().Width() / 2;
    Menu& menu = ui::AddMenu(Board());
    ui::AddButton(menu, {.pictures = "OpenADS/OpenADS_Close", .at = {461, 500}}, leave);
    m_pOpenButton = ui::AddButton(menu, {.pictures = "OpenADS/OpenADS_Open", .at = {middle, 100}}, open);
    // Shares the Open button's place and stays hidden until ShowReward swaps the two. It leaves
    // the panel just as Close does.
    m_pStartButton = ui::AddButton(menu, {.pictures = "OpenADS/OpenADS_Start", .at = {middle, 100}}, leave).Hidden();
    ui::AddButton(menu, {.pictures = "OpenADS/OpenADS_GiftClickArea.png", .at = {middle, 305}}, open);
}

void ChooseGiftLayer::menuOpenCallback()
{
    if (m_video.IsPending()) {
        return;
    }
    ui::PlaySound("sound/New/OpenADS_OpenGift.mp3");
    CJniCALLMgr& java = *CJniCALLMgr::instance();
    // With a video ready, an odd random number picks it, about half the time. The box then waits
    // for the video's callback, while the other branch opens it at once.
    if (ui::IsVideoReady() && Random().Next() % 2 == 1) {
        java.SendFireBaseEvent(FireBaseEventVideoOffer, kOfferVideo);
        m_video.Start(*this, [this] { OpenGift(); });
        java.SendDozaEvent(DozaEventVideoStarted, 1, kVideoPlace);
    } else {
        java.SendFireBaseEvent(FireBaseEventVideoOffer, kOfferInterstitial);
        java.SendAdsEvent(AdsEventInterstitial, 0, InterstitialGeneric);
        OpenGift();
    }
}

void ChooseGiftLayer::OpenGift()
{
    m_bOpened = true;
    m_pGift->Play(GiftOpening);
}

void ChooseGiftLayer::ShowReward()
{
    // The GiftOpen movement played below may complete as well, so the flag lets just the first
    // completion through.
    if (std::exchange(m_bRewardShown, true)) {
        return;
    }
    m_pGift->Play(GiftOpen);
    ui::AddSprite(Board(), IsTimedLevel() ? "OpenADS/OpenADS_Reward1.png" : "OpenADS/OpenADS_Reward0.png",
                  m_pGift->Position() - Vec2(0, 36), 20000);
    m_pOpenButton->SetVisible(false);
    m_pStartButton->SetVisible(true);
    GameStatus().m_bAdGift = m_bOpened;
}

void ChooseGiftLayer::menuCloseCallback()
{
    // A second tap finds the loading layer and stops here, so it is not opened twice.
    if (RunningScene().ChildByTag(ui::kTagLoadingLayer)) {
        return;
    }
    routes::OpenLoading(RunningScene(), ZOrder() + 1, ui::kTagLoadingLayer);
    // Set here too for a player who leaves while the box is still opening, before ShowReward has
    // run.
    GameStatus().m_bAdGift = m_bOpened;
    CloseNow();
}

void ChooseGiftLayer::CheckAndDoGuide()
{
    if (GameStatus().m_bGiftBoxGuideOn && m_guide.Start(kGuideKey)) {
        ShowGuide();
    }
}

void ChooseGiftLayer::ShowGuide()
{
    // ShowGuide is passed to EndStep as the follow-up, which is how one step leads to the next.
    ui::ShowGuideStep(*this, m_guide.Step(), ui::SpeechPlacement::AsWritten,
                      [this] { m_guide.EndStep(*this, 0.01f, [this] { ShowGuide(); }); });
}
