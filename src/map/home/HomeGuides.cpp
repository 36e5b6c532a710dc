/*
 * Runs the step-by-step guides on the home overlay and opens the panel that follows a finished
 * one. CheckAndDoGuide picks a feature guide, Start hands it to m_CurrentGuide, and ShowGuide
 * draws the current step and settles how it may end. Backdrop taps and the island button both
 * finish a step through OverGuideStep, which either arranges the next ShowGuide or calls
 * OpenClosingPanel. m_iGuideKind and m_bEndsOnTap carry what ShowGuide needs and decides over to
 * the tap handler.
 */
#include "map/home/HomeGuides.h"

#include "core/CGameStatusMgr.h"
#include "core/FeatureStages.h"
#include "events/honours/AnnorLayer.h"
#include "map/home/GameUILayer.h"
#include "map/home/HomeIcons.h"
#include "map/home/HomePopups.h"
#include "map/panels/SkyExpressLayer.h"
#include "ui/Ui.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

// The ids under which ui::Guide::Find looks the guides up.
enum GuideId : int {
    GuideTurntable = 10004,
    GuideDailyAward = 10006,
    GuideHonours = 10007,
    GuideSkyExpress = 10022,
    GuideGreenHouse = 10023,
};

// Holds member pointers, so one search serves all the features: shown is the status field that
// reads 0 until the guide has run, and saveShown is the method called when it starts.
struct FeatureGuide {
    GuideId id;
    int fromStage;
    int CGameStatusMgr::*shown;
    void (CGameStatusMgr::*saveShown)();
    HomeGuides::Kind kind = HomeGuides::KindNone;
};

/// In the order in which they are tried.
const std::array<FeatureGuide, 5> kFeatureGuides{{
    {GuideDailyAward, kDailyAwardFromStage, &CGameStatusMgr::m_nFirstDaily, &CGameStatusMgr::SaveEnterDaily},
    {GuideTurntable, kTurntableFromStage, &CGameStatusMgr::m_nUiSpinShow, &CGameStatusMgr::SaveUiArrowGuide},
    {GuideSkyExpress, kSkyExpressFromStage, &CGameStatusMgr::m_nSkyExpressShow, &CGameStatusMgr::SaveSkyExpressShow},
    {GuideHonours, kHonoursFromStage, &CGameStatusMgr::m_nAnnorUiShow, &CGameStatusMgr::SaveAnnorUiShow,
     HomeGuides::KindHonours},
    {GuideGreenHouse, kGardenFromStage, &CGameStatusMgr::m_nGreenHouseShow, &CGameStatusMgr::SaveGreenHouseShow,
     HomeGuides::KindGreenHouse},
}};

/// Where an arrow stands in relation to its target.
struct ArrowPose {
    Vec2 offset;
    Vec2 anchor;
    float rotation;
    Vec2 bob;
};

// Offset is added to the target and bob is the swing away from it. For a target at (200, 300) this
// arrow stands at (120, 340) and swings 25 further left.
constexpr ArrowPose kFromLeft{{-80, 40}, anchors::kRight, -90, {-25, 0}};
constexpr ArrowPose kFromRight{{80, 40}, anchors::kLeft, 90, {25, 0}};
constexpr ArrowPose kFromAbove{{0, 40}, anchors::kBottom, 0, {0, 25}};

/// What the first value of a step's HighLightGem stands for.
struct GuideTarget {
    int code;
    HomeIcons::MenuTag menu;
    ArrowPose arrow;
};

// Codes 3 and 4 point at the same icon from different sides, as do 1 and 5. A code without an
// entry, such as 6, yields no target.
constexpr std::array<GuideTarget, 6> kGuideTargets{{
    {1, HomeIcons::MenuTurntable, kFromLeft},
    {2, HomeIcons::MenuLightSky, kFromRight},
    {3, HomeIcons::MenuSkyArena, kFromAbove},
    {4, HomeIcons::MenuSkyArena, kFromRight},
    {5, HomeIcons::MenuTurntable, kFromRight},
    {7, HomeIcons::MenuGreenHouse, kFromRight},
}};

constexpr const char* kBuildIslandPicture = "Home/Home_BuildIslandBtn_0.png";
constexpr int kPortalTappable = 0;
constexpr int kPortalAtRest = 2;

// Returns null for a step without a highlight as well as for an unknown code; PointAtIcon treats
// both as having no icon to press.
const GuideTarget* TargetOf(const StepInfo& step)
{
    if (step.HighLightGem.empty()) {
        return nullptr;
    }
    const auto target = std::ranges::find(kGuideTargets, step.HighLightGem.front(), &GuideTarget::code);
    return target == kGuideTargets.end() ? nullptr : &*target;
}

Sprite& AddArrow(Node& host, Vec2 target, const ArrowPose& pose, const char* picture = ui::kGuideArrow)
{
    return ui::AddGuideArrow(host, target + pose.offset, pose.bob, picture)
        .Anchored(pose.anchor)
        .Rotated(pose.rotation);
}

Vec2 BuildIslandPosition()
{
    return {GameStatus().m_buildIslandPos.x, GameStatus().m_buildIslandPos.y};
}

Armature& AddPortal(Node& button, int movement)
{
    return ui::AddArmature(button, "SelectStage/actions/HomePortalBtn.ExportJson", movement, button.Center(), 1000001);
}

} // namespace

void HomeGuides::CheckAndDoGuide()
{
    CGameStatusMgr& status = GameStatus();
    // A running guide is not interrupted, and at the last stage no feature guide starts.
    if (status.GetReachStage() == kMaxStage || GetGuideStatus()) {
        return;
    }
    // The first match wins, so when several features are due at once the others wait for later
    // calls.
    const auto due = std::ranges::find_if(kFeatureGuides, [&status](const FeatureGuide& feature) {
        return status.*feature.shown == 0 && status.GetReachStage() >= feature.fromStage;
    });
    const GuideInfo* guide = due == kFeatureGuides.end() ? nullptr : ui::Guide::Find(due->id);
    // Leaving before the flag is saved keeps the feature due for the next call.
    if (!guide) {
        return;
    }
    (status.*due->saveShown)();
    if (due->id == GuideSkyExpress) {
        // Remembered until OpenClosingPanel, which opens the express panel on the strength of it.
        m_bSkyExpressGuide = true;
        status.StartSkyExpress();
    }
    Start(*guide, due->kind);
    ui::PlaySound("sound/New/NewSystemOpen.mp3");
}

bool HomeGuides::Start(const GuideInfo& guide, Kind kind)
{
    if (!m_CurrentGuide.Start(guide)) {
        return false;
    }
    // Set before ShowGuide, which chooses the pictures and buttons by kind.
    m_iGuideKind = kind;
    ShowGuide();
    return true;
}

void HomeGuides::ShowGuide()
{
    const StepInfo& step = m_CurrentGuide.Step();
    ui::ShowGuideStep(m_home, step, ui::SpeechPlacement::Home, [this] { OnBackdropTapped(); });

    // Taken afresh for each step, since steps of one guide can end in different ways.
    m_bEndsOnTap = m_CurrentGuide.EndsOnTap();
    const bool buildsIsland = m_iGuideKind == KindBuildIsland;
    if (m_bEndsOnTap) {
        if (m_iGuideKind == KindHonours) {
            MarkHonoursIcon();
        } else if (buildsIsland && m_CurrentGuide.IsAtStep(0)) {
            AddBuildIslandPicture();
        }
    } else if (buildsIsland && m_CurrentGuide.IsAtStep(1)) {
        // The island guide shows a plain picture on its first step and swaps it for a working
        // button on the second, at the same place.
        AddBuildIslandButton();
    } else if (!PointAtIcon(step)) {
        // With no icon to press, the step could otherwise never end.
        AddArrow(m_home, {}, kFromAbove).Tagged(ui::kTagGuideHand);
        m_bEndsOnTap = true;
    }
}

bool HomeGuides::PointAtIcon(const StepInfo& step)
{
    const GuideTarget* target = TargetOf(step);
    // The menu is looked up on the overlay by tag, so a feature whose icon is not there gives null
    // and the caller falls back to a tap.
    Node* menu = target ? m_home.ChildByTag(target->menu) : nullptr;
    if (!menu) {
        return false;
    }
    m_CurrentGuide.Lift(menu, ui::kGuidePointerZ);
    // Expects the menu to hold its icon as the first child; front() on an empty list is undefined.
    Node& icon = *menu->Children().front();
    // The arrow takes the place of the greenhouse's hint.
    icon.RemoveChildByTag(HomeIcons::kTagGreenHouseHint);
    // The icon may still be on its way in.
    const Vec2 restingPlace{m_home.Icons().ShownX(icon), icon.Y()};
    AddArrow(m_home, restingPlace, target->arrow).Tagged(ui::kTagGuideHand);
    return true;
}

void HomeGuides::MarkHonoursIcon()
{
    if (const HomeIcons::Icon& icon = m_home.Icons().m_pAnnorBtn) {
        // Uses the resting x, as the icon may be still sliding in.
        const Vec2 at{m_home.Icons().ShownX(*icon), icon->Y()};
        ui::AddSprite(m_home, "Home/Home_DuzeZurezBtn_0.png", at, ui::kGuidePointerZ, ui::kTagGuideHand);
        AddArrow(m_home, at, kFromAbove, ui::kGuideSmallArrow).Tagged(ui::kTagGuideFigure);
    }
}

void HomeGuides::AddBuildIslandButton()
{
    Button& button = ui::AddButton(m_home,
                                   {.pictures = kBuildIslandPicture,
                                    .pressed = "Home/Home_BuildIslandBtn_1.png",
                                    .at = BuildIslandPosition(),
                                    .z = ui::kGuidePointerZ,
                                    .menuTag = ui::kTagGuideHand},
                                   [this] { menuBuildSceneCallback(); });
    // Starts the same movement again at each completion, which makes it loop.
    AddPortal(button, kPortalTappable).OnComplete([](Armature& portal) { portal.Play(kPortalTappable); });
    AddArrow(m_home, BuildIslandPosition(), kFromAbove);
}

void HomeGuides::AddBuildIslandPicture()
{
    AddPortal(ui::AddSprite(m_home, kBuildIslandPicture, BuildIslandPosition(), ui::kGuidePointerZ, ui::kTagGuideHand),
              kPortalAtRest);
}

void HomeGuides::menuBuildSceneCallback()
{
    // Ends the step first, so on a last step the closing panel is opened before the scene number
    // is worked out.
    OverGuideStep();
    ui::PlayClick();
    GameStatus().m_nCurrentBigTaskScene = GameStatus().CaculateCurrentBigTaskScene();
}

void HomeGuides::OnBackdropTapped()
{
    // On a step that waits for an icon press, a tap beside it does nothing.
    if (!m_bEndsOnTap) {
        return;
    }
    OverGuideStep();
    // Applies after each step of such a guide that a tap ends, not just after the last.
    if (m_iGuideKind == KindHidesIcons) {
        m_home.HideUi(HideForIcon);
    }
}

void HomeGuides::OverGuideStep(bool longPause)
{
    // The pause is what EndStep gets along with the callback for the next step: 1.5 seconds or
    // practically none. A false result means that no step follows, and with no guide running
    // nothing happens at all.
    if (GetGuideStatus() && !m_CurrentGuide.EndStep(m_home, longPause ? 1.5f : 0.01f, [this] { ShowGuide(); })) {
        OpenClosingPanel();
    }
}

/// The reach stage decides what follows, not the guide that has ended.
void HomeGuides::OpenClosingPanel()
{
    const int reach = GameStatus().GetReachStage();
    if (reach == kHonoursFromStage) {
        ui::OpenOver<AnnorLayer>(m_home).SetCallBackFun([this] { m_home.ReShowOverCallBack2(); });
        // Exchange reads and clears the flag in one go, so the express panel opens once. At the
        // honours stage the branch above wins and the flag stays set.
        m_home.HideUi(HideForIcon);
    } else if (std::exchange(m_bSkyExpressGuide, false)) {
        ui::OpenOver<SkyExpressLayer>(m_home).SetCallBackFun([this] { m_home.ReShowOverCallBack(); });
        m_home.HideUi(HideForIcon);
    } else if (reach <= kDailyAwardFromStage) {
        // Closes through ReShowOverCallBack1, which also marks the daily icon to pop; the skip
        // path uses the plain callback.
        m_home.Popups().ShowDailyAward(&GameUILayer::ReShowOverCallBack1, HideForPopup);
    } else if (reach == kTurntableFromStage + 1) {
        m_home.HideUi(HideForIcon);
    }
}

void HomeGuides::menuSkipCallback()
{
    // Stops the guide without OverGuideStep, so the closing panel is passed over. Below the
    // greenhouse stage the daily award is offered in its place.
    m_CurrentGuide.Stop();
    ui::RemoveGuideNodes(m_home);
    if (GameStatus().GetReachStage() < kGardenFromStage) {
        m_home.Popups().ShowDailyAward(&GameUILayer::ReShowOverCallBack, HideForPopup);
    }
}
