/*
 * Holds what the level-start and the failure board share: the dropping board with its Play and
 * Close buttons, the boosters, and either the target row or the portal's locks. Two choices steer
 * it: TraitsOf picks tags, pictures and slot rules by the kind of board, and CurrentVariant picks
 * background, sounds and number by the kind of game. DoLiveFly and its follow-up rely on the Play
 * button that BuildBoard leaves in m_pPlayItem. The sword they send there opens the loading layer
 * when it arrives.
 */
#include "panels/board/LevelBoardPanel.h"

#include "base/CGameRunningDataMgr.h"
#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "panels/board/BoardLayout.h"
#include "panels/board/PanelRules.h"
#include "panels/board/TargetRow.h"
#include "panels/purchase/BuyItemLayer.h"
#include "ui/Ui.h"
#include "ui/routes/LevelRoutes.h"

#include <fmt/core.h>

using namespace engine;

namespace panels {
namespace {

constexpr const char* kPortalSound = "sound/New/PortalPanelOut.mp3";
constexpr const char* kSwordPicture = "SkyArena/SkyArena_Open_FlySword.png";
constexpr int kTopZ = 1000000;

// What differs between the two kinds of board, whatever game is being played. slots is handed to
// the BoosterSlots member at construction.
struct PanelTraits {
    int maskTag;
    int playMenuTag;
    const char* playPictures;
    const char* arenaPlayPictures;
    SlotTraits slots;
};

// The slot tags go from left to right, where boosters 1, 3 and 2 stand, hence 1005513 in the
// middle.
constexpr PanelTraits kStartTraits{
    .maskTag = ui::kTagMask,
    .playMenuTag = 1005514,
    .playPictures = kPlayPictures,
    .arenaPlayPictures = "SkyArena/SkyArena_Open_Start",
    .slots = {.menuTags = {1005511, 1005513, 1005512}, .freeAfterFailures = 2, .waitsForStory = false},
};

// Here a booster turns free after one failure instead of two and looks ordinary until the story
// reveals it.
constexpr PanelTraits kFailureTraits{
    .maskTag = ui::kTagAltMask,
    .playMenuTag = 100,
    .playPictures = "GameFailure/End_replay",
    .arenaPlayPictures = "SkyArena/SkyArena_Open_ReStart",
    .slots = {.menuTags = {100001, 100002, 100003}, .freeAfterFailures = 1, .waitsForStory = true},
};

const PanelTraits& TraitsOf(BoardKind kind)
{
    return kind == BoardKind::LevelStart ? kStartTraits : kFailureTraits;
}

void AddNumber(Node& board, const char* font, Vec2 at, float kerning, const std::string& text)
{
    ui::AddLabel(board, {.font = font, .at = at, .anchor = anchors::kLeft, .kerning = kerning}, text);
}

void AddMapStageNumber(Node& board)
{
    const int mapStage = GameStatus().CacuelateSmallStageFromSubLevel(GameStatus().GetCurrentStage());
    AddNumber(board, "ChooseItemLayer/Game_Open_LevelFont.fnt", {363, 639}, -1, std::to_string(mapStage));
}

void AddLightSkyNumber(Node& board)
{
    ui::AddSprite(board, "Star/StarryNight_ChooseItem_StarTitle.png", {board.Width() / 2 - 2, 662}, 5)
        .Anchored(anchors::kRight);
    AddNumber(board, "Star/StarryNight_ChooseItem_LevelFont.fnt", {284, 664}, -2,
              fmt::format("{}/{}", GameStatus().m_nSkyLevel, LightSkyState::kLightSkyLevels));
}

void AddSkyArenaNumber(Node& board)
{
    AddNumber(board, "SkyArena/SkyArena_Open_LvNoFont.fnt", {281, 668}, -1,
              fmt::format("{}/{}", GameStatus().m_nSkyArenaCurrentStage, SkyArenaState::kSkyArenaStages));
}

// The look of the board for the game being played. addNumber is null where the board shows no
// number, so it has to be tested before the call.
struct BoardVariant {
    const char* picture;
    const char* startSound;
    const char* failureSound;
    void (*addNumber)(Node& board);
};

BoardVariant CurrentVariant()
{
    // The two side games are tested before the portal, so their boards are used even if the portal
    // test would be true as well.
    if (GameStatus().m_nGameType == GameTypeLightSky)
        return {"Star/StarryNight__Openl_Board.png", kPortalSound, kPortalSound, AddLightSkyNumber};
    if (GameStatus().m_nGameType == GameTypeSkyArena)
        return {"SkyArena/SkyArena_Open_Board.png", kPortalSound, kPortalSound, AddSkyArenaNumber};
    if (IsPortalLevel())
        return {"ChooseItemLayer/Game_OpenPortal_Board.png", kPortalSound, "", nullptr};
    return {"ChooseItemLayer/Game_Open_Board.png", "sound/LevelPanelOut.mp3", "", AddMapStageNumber};
}

bool IsMainLevel()
{
    return GameStatus().m_nGameType == GameTypeMain;
}

/// Where the map shows the arena's battles, which the panel's own counter covers.
Vec2 SkyBattleCounterPoint()
{
    return {GameStatus().m_skyArenaCounterPos.x, GameStatus().m_skyArenaCounterPos.y};
}

Vec2 SwordPointOn(const Node& playItem)
{
    return playItem.Center() + Vec2(63, -1);
}

} // namespace

LevelBoardPanel::LevelBoardPanel(BoardKind kind) : m_kind(kind), m_slots(TraitsOf(kind).slots) {}

// Has to precede BuildBoard: UseChoosedItems works on the running data's chosen items, and
// BuildBoard may already add free boosters to them.
void LevelBoardPanel::BeginPanel()
{
    CGameRunningDataMgr::instance()->UseChoosedItems();
    GameStatus().m_bAdGift = false;
    GameStatus().LoadSpriteFrameFromFile("New_GameElement.plist");
    Dim({.tag = TraitsOf(m_kind).maskTag, .fadeIn = ui::kMaskFadeSeconds});
}

void LevelBoardPanel::BuildBoard()
{
    const BoardVariant variant = CurrentVariant();
    // Creates the board that the buttons and the portal or target parts are placed on, so it comes
    // first.
    Sprite& board = DropIn(variant.picture, IsMainLevel() ? 600 : 540,
                           {.fromY = kBoardAboveY,
                            .z = 0,
                            .sound = IsStartPanel() ? variant.startSound : variant.failureSound,
                            .onArrived = [this] { PanelMoveOutCallBack(); }});
    if (variant.addNumber)
        variant.addNumber(board);
    AddButtons();

    if (IsPortalLevel()) {
        m_portal.AddWindow();
        m_portal.AddLocks();
    } else {
        AddTarget(board);
    }
    if (GameStatus().m_nGameType == GameTypeSkyArena)
        AddSkyBattleCounter();
    m_slots.StartCounting(*this, [this] { OnBoosterCountedUp(); });
}

void LevelBoardPanel::AddButtons()
{
    const PanelTraits& traits = TraitsOf(m_kind);
    const bool inArena = GameStatus().m_nGameType == GameTypeSkyArena;
    m_pPlayItem = ui::AddButton(Board(),
                                {.pictures = inArena ? traits.arenaPlayPictures : traits.playPictures,
                                 .at = {FaceCenterX(Board()), kButtonRowY},
                                 .tag = kTagMainButton,
                                 .menuTag = traits.playMenuTag,
                                 .jellyAfter = kJellyDelay},
                                [this](Button& pressed) { menuPlayCallback(pressed); });
    m_slots.Build(Board(), [this](int boosterId) { menuChooseItemCallback(boosterId); });
    ui::AddButton(
        Board(),
        {.pictures = kClosePictures, .at = IsMainLevel() ? Vec2(526, 571) : Vec2(484, 634), .jellyAfter = kJellyDelay},
        [this] { menuCloseCallback(); });
}

void LevelBoardPanel::AddSkyBattleCounter()
{
    constexpr int kTagBattles = 101;
    // A child of the panel and not of the board, so it stays over the map's counter while the
    // board drops.
    Sprite& counter = ui::AddSprite(*this, "SkyArena/SkyArena_ShowBattle.png", SkyBattleCounterPoint(), kTopZ);
    m_pSkyBattleLabel = ui::AddLabel(counter,
                                     {.font = "SkyArena/SkyArena_ShowBattleFont.fnt",
                                      .at = counter.Center() + Vec2(36, -20),
                                      .tag = kTagBattles,
                                      .kerning = -1},
                                     GameStatus().m_nSkyArenaLives);
}

// Sorts a tap into three cases. A locked booster gives a sound and a tip, a free or stocked one is
// toggled, and an open one that is not free and has a stock of 0 opens the purchase while the
// panel is parked. Bought boosters show up through the counting timers, not from here.
void LevelBoardPanel::menuChooseItemCallback(int boosterId)
{
    if (!IsBoosterOpen(boosterId)) {
        ui::PlaySound("sound/New/ChooseLevelNoPass.mp3");
        ShowNeedUnlock();
    } else if (m_slots.CanToggle(boosterId)) {
        OverGuideStep(false);
        m_slots.Toggle(boosterId);
    } else {
        ParkUntil(ui::notify::kBuyClose);
        ui::Open<BuyItemLayer>(RunningScene(), ZOrder() + 1, ui::kTagBoosterPurchasePanel).InitWithItem(boosterId);
    }
}

void LevelBoardPanel::ShowNeedUnlock()
{
    ui::ShowTip(*this, "ChooseItemLayer/Game_Open_BoosterLockTip.png", {.maskZ = 9999, .z = 10000});
}

void LevelBoardPanel::OnTouchEnded(const Touch&)
{
    ContinueAfterUnlock();
}

void LevelBoardPanel::ContinueAfterUnlock()
{
    // OnTouchEnded passes its touches on unchecked, so they must have no effect unless the lock
    // animation is up.
    if (!m_portal.IsLockAnimationShown())
        return;

    if (m_portal.IsAtLastLock()) {
        GameStatus().SetMoveFlag(1);
        LeaveOpenPortal();
    } else {
        // The next panel is opened while this one is still in the scene; removal may destroy this
        // one, so it comes last.
        OpenNextPanel();
        RemoveFromParent();
    }
}

void LevelBoardPanel::DoLiveFly()
{
    const Vec2 from = SkyBattleCounterPoint();
    // The sword is a child of the panel, yet its end point is a world position, so the two
    // coordinate systems have to coincide.
    const Vec2 to = m_pPlayItem->ToWorld(SwordPointOn(*m_pPlayItem));
    // From (100, 900) to (400, 200) the middle is (250, 550) and the control point (550, 550),
    // which bows the path to the right.
    const Vec2 bend = (from + to) * 0.5f + Vec2(300, 0);
    ui::AddSprite(*this, kSwordPicture, from, kTopZ)
        .Run(Sequence(Parallel(EaseInOut(BezierTo(1, bend, to, to), 1), FadeTo(0.3f, 255)),
                      Call([this] { SkyPassFlyOverCallBack(); })));
    // Just the display goes down by one, from 3 to 2 for example; m_nSkyArenaLives is left as it
    // is, and HealthNotification writes the stored value again.
    if (m_pSkyBattleLabel)
        m_pSkyBattleLabel->SetText(std::to_string(SaturatingAdd(GameStatus().m_nSkyArenaLives, -1)));
}

void LevelBoardPanel::SkyPassFlyOverCallBack()
{
    if (IsStartPanel())
        ui::PlaySound("sound/New/SkyArena_SwordMove.mp3");
    // A second sword, this time a child of the button, at the point where the first one landed.
    ui::AddSprite(*m_pPlayItem, kSwordPicture, SwordPointOn(*m_pPlayItem), kTopZ);
    GameStatus().m_nStatPlace = StatPlaceNone;
    routes::OpenLoading(RunningScene(), ZOrder() + 1, ui::kTagLoadingLayer);
    RemoveFromParent();
}

void LevelBoardPanel::HealthNotification()
{
    if (m_pSkyBattleLabel)
        m_pSkyBattleLabel->SetText(std::to_string(GameStatus().m_nSkyArenaLives));
}

void LevelBoardPanel::ShowNeedWait()
{
    ui::PlaySound("sound/ChooseLevelNoPass.mp3");
    ui::ShowTip(*this, "Health/AddLives_FullTips.png", {.maskOpacity = 1});
}

void LevelBoardPanel::ShowBottomClound()
{
    constexpr int kTagCloud = 100011;
    constexpr int kCloudsRise = 0;
    constexpr int kPortalCloudsRise = 8;
    // Each rise is followed by the movement in which those clouds drift.
    const int rise = IsStartPanel() && IsPortalLevel() ? kPortalCloudsRise : kCloudsRise;
    // A portal start plays movement 8 and then 9, other boards 0 and then 1. The handler runs
    // after this method has returned, so it copies rise.
    ui::AddArmature(*this, kCloudExport, rise, ui::ScreenCenter(), 100, IsStartPanel() ? kTagCloud : kNoTag)
        .OnComplete([rise](Armature& clouds) { clouds.Play(rise + 1); });
}

void LevelBoardPanel::PlayGoBackCallBack()
{
    routes::GoToLoading();
}

} // namespace panels
