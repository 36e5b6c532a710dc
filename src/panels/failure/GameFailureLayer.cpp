/*
 * Runs the panel shown over a lost level: `init` books the failure and builds the board, and
 * `PanelMoveOutCallBack` later adds the booster offer and the feature reminder. Retry passes a
 * health check that ends in the lives panel, the map or the level itself. Close and the reminder's
 * button share one way to the map. The story and the reminder want the same place, so the reminder
 * stays hidden while the story is showing.
 */
#include "panels/failure/GameFailureLayer.h"

#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "panels/RecoverHealthLayer.h"
#include "panels/board/BoardLayout.h"
#include "panels/failure/FailureStats.h"
#include "panels/failure/FeatureReminder.h"
#include "ui/Ui.h"
#include "ui/routes/LevelRoutes.h"

using namespace engine;
using namespace panels;

namespace {

constexpr int kTagPortalExplanation = 3303;

/// Two of the picture, so that one is seen to leave the other.
void AddLeavingPicture(Node& board, const char* picture, int z)
{
    const Vec2 at{board.Width() / 2 + 208, 492};
    ui::AddSprite(board, picture, at, z);
    // The upper copy waits a second, then fades and doubles in size during the next one, and the
    // lower copy stays. The largest `z` passed here, 10000000, becomes 100000000, which still fits
    // an int.
    ui::AddSprite(board, picture, at, z * 10)
        .Run(Sequence(Delay(1), Parallel(FadeTo(1, 0), ScaleTo(1, 2)), RemoveSelf()));
}

} // namespace

Ref<Scene> GameFailureLayer::createScene()
{
    return MakeScene<GameFailureLayer>();
}

GameFailureLayer::GameFailureLayer(Occasion occasion)
    : LevelBoardPanel(BoardKind::Failure), m_occasion(occasion), m_story(*this, [this] { ShowReminder(); })
{
}

bool GameFailureLayer::init()
{
    CGameStatusMgr& status = GameStatus();
    ReportFailure();
    if (m_occasion == Occasion::LevelLost)
        RecordFailure();
    status.m_nStatPlace = StatPlaceNone;
    if (status.m_nGameType == GameTypeLightSky && status.m_nSkyHealth <= 0 && status.m_nLightCompleted == 0)
        status.SaveLightHealthRecoveTime();
    Director::Current().SetTimeScale(1);

    BeginPanel();
    // Comes before the board is built, so that touches are already held back when the buttons
    // appear.
    m_story.StartIfDue();
    BuildBoard();
    ui::PlaySound(ui::kSoundPanelOut);
    AddLostLife();
    return true;
}

void GameFailureLayer::AddLostLife()
{
    // A heart is seen to leave only where one was really lost, so not while unlimited health is
    // on.
    if (GameStatus().m_nGameType == GameTypeLightSky)
        AddLeavingPicture(Board(), "GameFailure/StarryNight_LostStarWand.png", 100);
    else if (GameStatus().m_nGameType == GameTypeMain && !GameStatus().m_bUnlimitedHealthOn)
        AddLeavingPicture(Board(), "GameFailure/End_LoseHeart.png", 10000000);
}

void GameFailureLayer::PanelMoveOutCallBack()
{
    m_offer.ShowCanUseItems();
    m_pReminder = AddFeatureReminder(*this, Board(), [this](int feature) { ClickGoCallBack(feature); });
    ShowReminder();
}

void GameFailureLayer::ShowReminder()
{
    // It hangs where the story's second line appears, so it waits for the story's end.
    if (m_pReminder)
        m_pReminder->SetVisible(!m_story.IsShowing());
}

void GameFailureLayer::ClickGoCallBack(int feature)
{
    // Stored before the close begins, so that it is in place when the map loads. A tap while the
    // panel is already leaving still replaces the feature, but starts no second close.
    GameStatus().m_nPendingScreen = feature;
    menuCloseCallback();
}

void GameFailureLayer::menuChooseItemCallback(int boosterId)
{
    m_story.OnSlotTapped(boosterId);
    LevelBoardPanel::menuChooseItemCallback(boosterId);
}

void GameFailureLayer::menuPlayCallback(Node& pressed)
{
    ui::PlayClick();
    // The jump may remove this panel together with the pressed button, so it runs as an action a
    // moment later and not inside the button's own handler.
    pressed.Run(Sequence(Delay(0.01f), Call([this] { DelayJumpCallBack(); })));
}

void GameFailureLayer::DelayJumpCallBack()
{
    CGameStatusMgr& status = GameStatus();
    // Only the main game and the light sky ask for health; other game types go straight to
    // loading. Without health the main game keeps this panel open under the lives panel, so Retry
    // can be pressed again, while the light sky resets its level and leaves for the map.
    if (status.m_nGameType == GameTypeMain && !status.UpdateAndCheckHealth()) {
        OpenLives();
    } else if (status.m_nGameType == GameTypeLightSky && !status.CheckSkyHaveHealth()) {
        status.CheckAndHanleLevelReset(0);
        DeleteAllCallBack();
    } else {
        // Loading opens first because it takes its height from this panel's z order, which must be
        // read before the panel is removed.
        OpenLoading(routes::LoadingTarget::Level);
        RemoveFromParent();
    }
}

void GameFailureLayer::OpenLives()
{
    ui::OpenOver<RecoverHealthLayer>(*this).m_nFrom = RecoverHealthLayer::FromFailure;

    const int level = GameStatus().GetCurrentStage();
    CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventRetryWithoutLives, 0, level);
    CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventLives, LivesNoneLeft, level);
}

void GameFailureLayer::menuCloseCallback()
{
    // The first call finds false and goes on; any later one finds true and returns, so the board
    // swings out once.
    if (std::exchange(m_bLeaving, true))
        return;

    // Not SlideOut, which stops the buttons: Retry may still overtake the way to the map.
    Gift().Remove();
    // A swing that is still bringing the board in would fight the new one over its position.
    Board().StopAllActions();
    Board().Run(Sequence(ui::Swing(ui::Design(320, kBoardAboveY)), Call([this] { DeleteAllCallBack(); })));
    ui::PlaySound(ui::kSoundPanelOut);
    ui::PlayClick();
}

void GameFailureLayer::DeleteAllCallBack()
{
    GameStatus().m_nStatPlace = StatPlaceLeavingFailure;
    OpenLoading(routes::LoadingTarget::Map);
    RemoveFromParent();
}

void GameFailureLayer::OpenLoading(routes::LoadingTarget target) const
{
    routes::OpenLoading(RunningScene(), ZOrder() + 1, ui::PanelOverlayTag, target);
}

void GameFailureLayer::ShowGuideCallBack()
{
    constexpr int kExplanation = 13;
    // Clears an explanation that is still up, so that repeated requests never stack two.
    RemoveChildByTag(kTagPortalExplanation);
    ui::AddArmature(*this, kLockExport, kExplanation, ui::ScreenCenter(), 10000, kTagPortalExplanation)
        .OnTouch({.ended = [this](const Touch& touch) { OnTouchEnded(touch); }});
}

void GameFailureLayer::OnTouchEnded(const Touch& touch)
{
    RemoveChildByTag(kTagPortalExplanation);
    LevelBoardPanel::OnTouchEnded(touch);
}

void GameFailureLayer::LeaveOpenPortal()
{
    OpenLoading(routes::LoadingTarget::Map);
}

void GameFailureLayer::OpenNextPanel()
{
    // The occasion keeps `init` of the new panel from recording a failure.
    ui::OpenOver<GameFailureLayer>(*this, kNoTag, Occasion::LockOpened);
}
