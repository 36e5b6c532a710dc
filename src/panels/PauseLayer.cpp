/*
 * Drives the pause panel over a running level: continue, retry, leave, and the sound and music
 * switches. Apart from the close button, a tap runs its callback, then Act() plays the button's
 * animation, and DelayJumpCallBack() picks the next step by the button's tag. m_bBusy spans that
 * whole path; while it is set, taps and the Back key do nothing. Each switch is a pair of buttons
 * at one place, of which the one matching the stored status is shown.
 */
#include "panels/PauseLayer.h"

#include "core/CAudioMgr.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "ui/Ui.h"
#include "ui/routes/LevelRoutes.h"
#include "ui/routes/PanelRoutes.h"

using namespace engine;

namespace {

constexpr int kFirstInterstitialStage = 6;
constexpr int kOfferPlacePause = 7;
constexpr float kRowY = 143;

void ReportOpened()
{
    CJniCALLMgr& java = *CJniCALLMgr::instance();
    java.SendFireBaseEvent(FireBaseEventVideoOffer, kOfferPlacePause);
    // The stage reached decides, not the one being played: at 5 no interstitial is requested, from
    // 6 on one is at each opening.
    if (GameStatus().GetReachStage() >= kFirstInterstitialStage) {
        java.SendAdsEvent(AdsEventInterstitial, 0, InterstitialPause);
    }
    java.SendAdsEvent(AdsEventPauseOpen);
}

// Shared by retry and leave, which both end the current attempt. Continuing sends only the last of
// these events.
void ReportGivenUp()
{
    CJniCALLMgr& java = *CJniCALLMgr::instance();
    const int level = GameStatus().GetCurrentStage();
    java.SendAdsEvent(AdsEventLevelFail, 1, level);
    java.SendAdsEvent(AdsEventLevelStage, LevelStageEnded, level);
    java.SendAdsEvent(AdsEventLevelLeave);
}

// Returns the button that is now visible, so that the caller animates that one and not its hidden
// twin.
Button& ShowOneOf(Button& on, Button& off, bool isOn)
{
    on.SetVisible(isOn);
    off.SetVisible(!isOn);
    return isOn ? on : off;
}

} // namespace

Ref<Scene> PauseLayer::createScene()
{
    return MakeScene<PauseLayer>();
}

bool PauseLayer::init()
{
    ReportOpened();
    Dim();
    // The board rests with its bottom edge at three fifths of the window's height: 768 for a
    // height of 1280 and an origin of 0.
    const float restY = WindowSize().height * 3 / 5 - ui::Origin().y;
    Sprite& board = DropIn("PauseLayer/Game_Pause_Board.png", restY, {.fromY = 1440, .tag = kNoTag});
    board.Anchored(anchors::kBottom);
    ui::AddSprite(board, "PauseLayer/Game_Pause_Txt.png", {}).Anchored(anchors::kBottomLeft);
    // The menu is a child of the board, so the buttons drop in with it and their positions are
    // relative to the board.
    AddButtons(ui::AddMenu(board, 1000));
    OnKey([this](Key key) { return onKeyReleased1(key); });
    return true;
}

void PauseLayer::AddButtons(Menu& menu)
{
    // Wraps each handler in the busy check, so the callbacks need none of their own. A button
    // added without this helper could be tapped in the middle of another's animation.
    const auto add = [this, &menu](const char* picture, Vec2 at, int tag, Callback<Button&> onTap) -> Button& {
        return ui::AddButton(menu, {.pictures = picture, .at = at, .tag = tag},
                             [this, onTap = std::move(onTap)](Button& button) {
                                 if (!m_bBusy) {
                                     onTap(button);
                                 }
                             });
    };
    Button& close = add("PauseLayer/Game_Pause_Close_0.png", {601, 220}, kNoTag, [this] { menuContinueCallback(); });
    Button& retry = add("PauseLayer/Game_Pause_Replay_0.png", {478, kRowY}, TagRetry,
                        [this](Button& button) { menuRetryCallback(button); });
    Button& leave = add("PauseLayer/Game_Pause_Leave_0.png", {373, kRowY}, TagLeave,
                        [this](Button& button) { menuLeaveCallback(button); });
    // The "on" button shows that sound is on, and tapping it turns the sound off; the "off" button
    // does the reverse. The music pair works the same way.
    m_pSoundOnItem =
        add("PauseLayer/Game_Pause_SoundOpen_0.png", {268, kRowY}, TagSoundOn, [this] { SoundOnCallBack(); });
    m_pSoundOffItem =
        add("PauseLayer/Game_Pause_SoundClose_0.png", {268, kRowY}, TagSoundOff, [this] { SoundOffCallBack(); });
    m_pMusicOnItem =
        add("PauseLayer/Game_Pause_MusicOpen_0.png", {163, kRowY}, TagMusicOn, [this] { MusicOnCallBack(); });
    m_pMusicOffItem =
        add("PauseLayer/Game_Pause_MusicClose_0.png", {163, kRowY}, TagMusicOff, [this] { MusicOffCallBack(); });

    ui::DoSoftAnimationAfter(close, 0.6f);
    // The Show calls also choose which of each pair is visible at first; without them both would
    // lie on top of each other. They need all four item pointers set.
    ui::DoSoftAnimationAfter(ShowMusicItem(), 0.6f);
    ui::DoSoftAnimationAfter(ShowSoundItem(), 0.65f);
    ui::DoSoftAnimationAfter(retry, 0.65f);
    ui::DoSoftAnimationAfter(leave, 0.7f);
}

Button& PauseLayer::ShowSoundItem()
{
    m_pShownSoundItem = ShowOneOf(*m_pSoundOnItem, *m_pSoundOffItem, GameStatus().GetSoundStatus() == 1);
    return *m_pShownSoundItem;
}

Button& PauseLayer::ShowMusicItem()
{
    m_pShownMusicItem = ShowOneOf(*m_pMusicOnItem, *m_pMusicOffItem, GameStatus().GetMusicStatus() == 1);
    return *m_pShownMusicItem;
}

bool PauseLayer::onKeyReleased1(Key key)
{
    if (key != Key::Back) {
        return false;
    }
    // The key handler is not wrapped by the buttons' helper, so it checks for itself.
    if (!m_bBusy) {
        menuContinueCallback();
    }
    // Consumed, or the level would answer the same key by opening this panel again.
    return true;
}

void PauseLayer::menuContinueCallback()
{
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventLevelLeave);
    // Not cleared again here, as the panel is closing; it keeps a second tap from resuming twice.
    m_bBusy = true;
    ui::PlayClick();
    CloseNow(routes::NotifyResume);
}

void PauseLayer::menuRetryCallback(Button& button)
{
    ReportGivenUp();
    ui::PlayClick();
    Act(button);
}

void PauseLayer::menuLeaveCallback(Button& button)
{
    ReportGivenUp();
    ui::PlayClick();
    Act(button);
}

void PauseLayer::SoundOnCallBack()
{
    GameStatus().SetSoundStatus(0);
    // The tapped button has just been hidden, so the animation goes to the one that took its
    // place. Its tag falls to the default case of DelayJumpCallBack(), which lets input in again.
    Act(ShowSoundItem());
}

void PauseLayer::SoundOffCallBack()
{
    GameStatus().SetSoundStatus(1);
    Act(ShowSoundItem());
}

void PauseLayer::MusicOnCallBack()
{
    ui::PlayClick();
    GameStatus().SetMusicStatus(0);
    CAudioMgr::instance()->StopCurrentBgMusic(false);
    Act(ShowMusicItem());
}

void PauseLayer::MusicOffCallBack()
{
    ui::PlayClick();
    GameStatus().SetMusicStatus(1);
    CAudioMgr::instance()->PlayBgMusic("sound/arcade.mp3", true);
    Act(ShowMusicItem());
}

// Blocks input until the animation is over. The tag is copied into the callback, so the button
// itself is not needed afterwards.
void PauseLayer::Act(Button& button)
{
    m_bBusy = true;
    ui::DoSoftAnimation(button, [this, tag = button.Tag()] { DelayJumpCallBack(tag); });
}

void PauseLayer::DelayJumpCallBack(int tag)
{
    switch (tag) {
    case TagRetry:
        // Retry leaves m_bBusy set while the level-start panel lies above this one;
        // ReShowNotification() clears it once that panel reports that it has closed.
        ParkUntil(ui::notify::kChooseCloseOver, [this] { ReShowNotification(); });
        routes::OpenLevelStart(RunningScene(), ZOrder() + 1, ui::PanelOverlayTag);
        break;
    // Leaving does not clear m_bBusy, so nothing else can be tapped while the panel goes.
    case TagLeave: CloseNow(routes::BackMainMenuCallBack); break;
    default: m_bBusy = false;
    }
}

void PauseLayer::ReShowNotification()
{
    m_bBusy = false;
}

void PauseLayer::PlayGoBackCallBack()
{
    routes::GoToLevel();
}
