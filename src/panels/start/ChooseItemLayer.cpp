/*
 * Runs the panel that opens before a level and leads from it into the level or back to the map.
 * Play ends the running guide step, then checks health, and only then opens the loading layer.
 * Close depends on what lies beneath: over a level it goes to the map, otherwise it slides the
 * board away and brings the interface back. While a guide is showing, it also limits which booster
 * slots react.
 */
#include "panels/start/ChooseItemLayer.h"

#include "core/CAudioMgr.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "panels/RecoverHealthLayer.h"
#include "panels/board/BoardLayout.h"
#include "panels/board/PanelRules.h"
#include "panels/common/FreeCoins.h"
#include "ui/Ui.h"
#include "ui/routes/LevelRoutes.h"
#include "ui/routes/MapRoutes.h"

using namespace engine;
using namespace panels;

Ref<Scene> ChooseItemLayer::createScene()
{
    return MakeScene<ChooseItemLayer>();
}

// The guide shows its own copy of Play, and this callback sends a tap on the copy down the same
// path as the real button.
ChooseItemLayer::ChooseItemLayer()
    : LevelBoardPanel(BoardKind::LevelStart), m_guide(*this, [this](Node& pressed) { menuPlayCallback(pressed); })
{
}

bool ChooseItemLayer::init()
{
    Post(ui::notify::kCloseUiOver);
    BeginPanel();
    BuildBoard();
    return true;
}

void ChooseItemLayer::menuPlayCallback(Node& pressed)
{
    if (GameStatus().m_nFirstLaunch == 1)
        CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventLaunchFunnel, LaunchStepPlayPressed, 1);
    pressed.RemoveChildByTag(PanelGuide::kTagArrow);
    // `pressed` may be the guide's copy of Play, which this call removes. It must not be used from
    // here on, and the delayed jump therefore runs on the board's own button.
    OverGuideStep(false);
    ui::PlayClick();
    PlayItem().Run(Sequence(Delay(0.01f), Call([this] { DelayJumpCallBack(); })));
}

void ChooseItemLayer::DelayJumpCallBack()
{
    // Without health the panel stays open, so Play can be tried again. The tag check keeps a
    // second tap from stacking another lives panel.
    if (!GameStatus().UpdateAndCheckHealth()) {
        if (!RunningScene().ChildByTag(ui::kTagLivesPanel))
            ui::OpenOver<RecoverHealthLayer>(*this, ui::kTagLivesPanel);
        return;
    }
    // A second tap within the short delay ends here, so the level is loaded once.
    if (RunningScene().ChildByTag(ui::kTagLoadingLayer))
        return;

    GameStatus().m_nStatPlace = StatPlaceEnteringLevel;
    routes::OpenLoading(RunningScene(), ZOrder() + 1, ui::kTagLoadingLayer);
    RemoveFromParent();
}

void ChooseItemLayer::menuCloseCallback()
{
    ui::PlayClick();
    if (HasSibling(*this, ui::kTagLevelLayer)) {
        // The level below has been given up or won, so there is nothing to go back to.
        CAudioMgr::instance()->PlayBgMusic("sound/MainMenuBg.mp3", true);
        routes::GoToMap();
        return;
    }

    Post(ui::notify::kChooseCloseOver);
    Post(ui::notify::kShowUiOver);
    Gift().Remove();
    ui::PlaySound("sound/LevelPanelOut.mp3");
    SlideOut({}, kBoardAboveY);
}

void ChooseItemLayer::menuChooseItemCallback(int boosterId)
{
    // During a guide a tap on a booster that is not open is dropped. Without a guide such taps go
    // through to the base class as well.
    if (IsBoosterOpen(boosterId) || !m_guide.IsShowing())
        LevelBoardPanel::menuChooseItemCallback(boosterId);
}

void ChooseItemLayer::ShowGuideCallBack()
{
    ui::PlayClick();
    ui::PlaySound("sound/SpaceLockTutorialAni.mp3");
    ShowNotice();
}

void ChooseItemLayer::ShowNotice()
{
    ui::ShowTip(*this, "ChooseItemLayer/Game_OpenPortal_TutorialTips.png", {.maskZ = 999000, .z = 1000000});
}

void ChooseItemLayer::LeaveOpenPortal()
{
    routes::GoToMap();
}

void ChooseItemLayer::OpenNextPanel()
{
    ui::OpenOver<ChooseItemLayer>(*this);
}

void ChooseItemLayer::ShowAleadyPassAllLevels()
{
    // The slots keep counting, so their board has to stay.
    Board().StopAllActions();
    // Without its tag the hidden board can no longer be found by a lookup meant for the new one.
    Board().Hidden().Tagged(kNoTag);

    Sprite& board = DropIn("Comming/UpdateSoon_Board.png", 600, {.fromY = kBoardAboveY, .z = 0});
    ui::AddButton(board,
                  {.pictures = "Comming/UpdateSoon_SeeYou", .at = {board.Width() / 2, 102}, .jellyAfter = kJellyDelay},
                  [this] { menuCloseCallback(); });
    ShowBottomClound();
    Post(ui::notify::kCloseUiOver);
}

void ChooseItemLayer::DelayDispearCallBack(Node& node)
{
    ui::PlaySound("sound/New/SubLevelComplete.mp3");
    // The cloud is placed first, while the node's world position is still that of its old place.
    ui::PlayOnce(*this, kCloudExport, kCloudPuff, ToLocal(node.WorldPosition()), 100);
    if (m_pDispearParent)
        m_pDispearParent->Add(Hold(node));
}
