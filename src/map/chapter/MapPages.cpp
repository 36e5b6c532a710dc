/*
 * Builds the chapter map as one tall strip of page pictures with stage buttons, and scrolls it
 * together with a layer of clouds. AddMoveCloud has to run before InitSelectStageScroll, which
 * moves the clouds at its end. While pages are added, AddStage numbers the stages in turn and also
 * gathers the starting offset and the cloud position. After a victory that opened a stage, it
 * leaves hidden successor buttons behind, which StartLvMove and ArrowMoveOverCallBack swap in as
 * the arrow walks over. The menus take no touches of their own: ForwardTap offers a tap to them in
 * order.
 */
#include "map/chapter/MapPages.h"

#include <fmt/core.h>

#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"
#include "map/chapter/CloudField.h"
#include "map/chapter/MapLevelEntry.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr int kViewZ = 10;
constexpr int kCloudsZ = 11;
constexpr int kCoverZ = 500;
constexpr int kDecorationZ = 100;
constexpr int kButtonsZ = 210;
constexpr int kMovedArrowZ = 100;
constexpr int kBubbleZ = 1000;
// Tells the bubbles' menus from the pages' menus, which share m_vecTapMenus.
constexpr int kTagBubbleMenu = 1000011;

constexpr float kCloudParallax = 3;
constexpr float kViewDrop = 20;      ///< The view starts this far below the window.
constexpr float kTopClearance = 320; ///< The bar, the chests and the arrow's own height.
constexpr float kTiltDegrees = -15;
/// The colour in which every page begins and ends.
constexpr Color kOpenSky{0x6c, 0xc4, 0xff};
constexpr const char* kCoverPicture = "SelectStage/Bg_Cloud_0.png";

Action ArrowBob()
{
    return ui::Bob({0, 20}, 0.5f);
}

Action BubbleBob()
{
    return ui::Bob({0, 20}, 0.75f);
}

bool IsSingleLevel(int mapStage)
{
    return GameStatus().CountSubLevelInStage(mapStage) == 1;
}

int StarsOf(int mapStage)
{
    return GameStatus().GetRecordData(mapStage)->StarNum;
}

std::string ButtonPicture(const SelectStageInfo& page, StageLook look, bool singleLevel)
{
    if (look == StageLook::Locked)
        return "SelectStage/Select_LevelButton_Lock.png";
    if (look == StageLook::Current)
        return singleLevel ? "SelectStage/Select_LevelButton_Now_0.png" : "SelectStage/Select_LevelZumboLockBtn_0.png";
    return singleLevel ? "SelectStage/" + page.StageButton : "SelectStage/Select_LevelZumboUnlockBtn_0.png";
}

void AddNumberAndStars(Button& button, int stars)
{
    ui::AddLabel(
        button,
        {.font = "SelectStage/Select_LevelButtonFont.fnt", .at = button.Center() + Vec2(-2, 10), .z = 0, .kerning = -2},
        button.Tag());
    // A count outside 1 to 3 gets the picture for no stars, so the file name stays within the four
    // there are names for.
    const int shown = stars >= 1 && stars <= 3 ? stars : 0;
    ui::AddSprite(button, fmt::format("SelectStage/Select_Level_{}.png", shown), {button.Width() / 2, 10});
}

} // namespace

void MapPages::AddMoveCloud()
{
    // As high as a page at least, so a low window still gets a full layer of cloud.
    const float height = std::max<float>(kPageHeight, WindowSize().height);
    m_pCloudView = ui::Open<CloudField>(Map(), kCloudsZ, kNoTag, height);
    m_pCloudView->SetX(ui::Origin().x);
}

void MapPages::InitSelectStageScroll()
{
    CGameStatusMgr& status = GameStatus();
    const Size window = WindowSize();
    // A low window turns the tall map off in the game status, but a high one does not turn it on:
    // there the stored setting decides.
    if (window.height / window.width < kTallRatio)
        status.m_nTallMap = 0;
    m_geometry.tall = status.m_nTallMap == 1;
    m_nReachMapStage = status.CaculateCurrentReachBigStage();
    // A first value from the page of the frontier; AddStage then takes off the height of the
    // buttons concerned, so this has to come before the pages.
    m_fCloudAnchor = static_cast<float>(m_geometry.OffsetOfPage(PageOfStage(m_nReachMapStage)));

    AddView();
    const int lastMapStage = status.CaculateCurrentBigStageForLevel(kMaxStage);
    int page = 0;
    for (const auto& [id, info] : CConfigFileMgr::instance()->getSelectStageShowInfo()) {
        // The test comes before a page and not within it, so the page that holds the last map
        // stage is still built whole.
        if (m_nStagesBuilt >= lastMapStage)
            break;
        AddPage(info, page++);
    }
    AddClosingPage(page);

    // Has to wait for the pages, because AddArrow and AddStage set the starting offset as they go.
    m_pMapView->SetContentOffset({0, m_fStartOffset});
    ShowSheetsInView();
    // Moves the clouds without the map. With a start of -1000, an anchor of -900 and a window 1138
    // high, the target is -1331, the difference -331, and the clouds shift by three times that,
    // -993.
    const float cloudTarget = std::min(m_fStartOffset + m_fCloudAnchor + window.height / 2, kHighestStartOffset);
    setScorllOffect(cloudTarget - m_fStartOffset, false);
}

void MapPages::AddView()
{
    // For what the pages leave bare: the sides of a wide window, and the sky above the last one.
    m_pSky = Map().Add<ColorLayer>(kOpenSky);

    ScrollView& view = Map().Add<ScrollView>(Size(kPageWidth * m_geometry.Scale(), WindowSize().height + kViewDrop));
    view.At(ui::Origin().x, -kViewDrop).Z(kViewZ).SetClipsContent(false).SetTouchEnabled(false);
    // Room for the chapters and the closing page: three flat chapters give 1138 + 3414 = 4552, or
    // four pages.
    view.Container().SetContentSize({kPageWidth, m_geometry.PageHeight() - LowestOffset()});
    view.OnScroll([this] { ShowSheetsInView(); });
    if (m_geometry.tall)
        view.SetRotationX(kTiltDegrees);
    m_pMapView = view;
}

Node& MapPages::AddSheet(const std::string& picture, float y, int z)
{
    Sprite& sheet = ui::AddSprite(m_pMapView->Container(), picture, {kPageWidth / 2, y}, z);
    // Kept in the order of adding. ShowSheetsInView takes the last entry for the top of the map,
    // so the closing page must be added after the rest.
    m_vecSheets.push_back({sheet, y});
    // The origin is above zero when the window is wider than the design, which leaves bare strips
    // at the sides.
    if (ui::Origin().x > 0 && !m_geometry.tall)
        AddMirrorsBeside(sheet);
    return sheet.Anchored(anchors::kBottom).Scaled(m_geometry.Scale());
}

void MapPages::AddMirrorsBeside(Sprite& sheet)
{
    // A wide window shows a strip beside the page; its mirror image carries the sky and the islands on without a
    // seam. Drawn just before the page, from the same picture.
    constexpr int kUnderPage = -1;
    // Centres in the page's own width: for 640 they are -320 and 960, so the mirrors meet its
    // edges exactly.
    for (const float side : {-0.5f, 1.5f}) {
        ui::AddSprite(sheet, sheet.GetPicture(), {sheet.Width() * side, sheet.Height() / 2}, kUnderPage).SetFlippedX();
    }
}

void MapPages::AddPage(const SelectStageInfo& info, int page)
{
    // A lower page is drawn over the next, so that an arrow or a bubble may reach into that one.
    Node& picture = AddSheet("SelectStage/" + info.Path, m_geometry.PageY(page), -page).Tagged(page);
    // The page below is still built in full, buttons included, and the cover lies over it.
    if (page >= FirstCoveredPage(m_nReachMapStage))
        AddSheet(kCoverPicture, static_cast<float>(page) * m_geometry.PageHeight(), kCoverZ);
    for (const StageShowActionDes& decoration : info.Actions)
        ui::AddArmature(picture, decoration.File, decoration.Index, {decoration.PosX, decoration.PosY}, kDecorationZ);

    Menu& menu = ui::AddMenu(picture, kButtonsZ);
    // Taps come through ForwardTap instead.
    menu.SetTouchEnabled(false);
    for (const auto& [id, place] : info.Poss)
        AddStage(menu, info, page, {place.m_nRow, place.m_nCol});
    // After the page's bubbles, which get a tap first.
    m_vecTapMenus.emplace_back(menu);
}

void MapPages::AddClosingPage(int page)
{
    // Its clouds are part of its picture: a second page-sized layer would make every frame here half as dear again.
    Node& picture = AddSheet("SelectStage/Select_Bg_1.png", m_geometry.PageY(page), -page);
    const float wordsY = picture.Height() / (m_geometry.tall ? 4.0f : 2.0f);
    ui::AddSprite(picture, "SelectStage/Select_ComingSoon_Word.png", {picture.Width() / 2, wordsY}, 1)
        .Anchored(anchors::kBottom);
}

void MapPages::AddStage(Menu& menu, const SelectStageInfo& info, int page, Vec2 at)
{
    // The stage number is a running count over the pages, not the key in the configuration, so the
    // order of pages and places fixes it. AddStageButton reads the same counter and must be called
    // after this step.
    const int stage = ++m_nStagesBuilt;
    const StageButtonState state =
        StateOfStage(stage, m_nReachMapStage, StarsOf(stage), GameStatus().GetMoveFlag() == 1);

    Button& button = AddStageButton(menu, info, state.look, state.numbered).At(at);
    if (state.hasArrow)
        AddArrow(button, page);
    // No bubble on pages that are still under cloud.
    if (PageOfStage(stage) < FirstCoveredPage(m_nReachMapStage) && MapLevelEntry::HasEnvelopeWaiting(stage))
        AddBubble(button);
    if (state.look == StageLook::Current || state.nextLook)
        m_fCloudAnchor -= at.y;
    if (!state.nextLook)
        return;

    // Waits unseen in the same place until the arrow's move swaps it in.
    Button& successor = AddStageButton(menu, info, *state.nextLook, true).At(at).Hidden();
    // During a move two neighbouring stages get here: the one the arrow leaves, which will turn to
    // passed, and then the new one, which will turn from locked to current.
    if (state.nextLook == StageLook::Passed) {
        m_pPrevNowBtn = button;
        m_pPrevPassedBtn = successor;
        if (!IsSingleLevel(stage))
            m_fCloudAnchor -= at.y;
    } else {
        m_pNewLockBtn = button;
        m_pNewNowBtn = successor;
        // Across a bridge, the arrow would otherwise end its move behind the chests or off the screen.
        const float headroom = WindowSize().height / 2 - kTopClearance;
        // A lower offset shows a higher part of the map. AddArrow has already centred the stage
        // before, and this goes further up when the new button would otherwise stand too high. In
        // a window 1138 high the headroom is 249, so the button starts at most that far above the
        // middle.
        m_fStartOffset =
            std::min(m_fStartOffset, m_geometry.OffsetCentredOn(page, at.y, WindowSize().height) + headroom);
    }
}

Button& MapPages::AddStageButton(Menu& menu, const SelectStageInfo& info, StageLook look, bool numbered)
{
    const int stage = m_nStagesBuilt;
    const bool singleLevel = IsSingleLevel(stage);
    Button& button = ui::AddButton(menu, {.pictures = ButtonPicture(info, look, singleLevel), .tag = stage},
                                   [this](Button& sender) { Map().LevelEntry().menuChooseLevelCallback(sender); });
    // Stages with several levels show neither number nor stars. Stars are read for a passed look
    // alone, so a current button starts with none.
    if (numbered && singleLevel)
        AddNumberAndStars(button, look == StageLook::Passed ? StarsOf(stage) : 0);
    return button;
}

void MapPages::AddArrow(Button& button, int page)
{
    m_pArrow = ui::AddSprite(button, "SelectStage/Select_LevelButton_arrow.png", button.Center() + Vec2(0, 20))
                   .Anchored(anchors::kBottom)
                   .Run(ArrowBob());
    // The arrow stands tall enough to reach the next button.
    button.SetZOrder(1);
    // The map opens with the arrow's button in the middle, as far as the start of the map allows.
    m_fStartOffset = m_geometry.OffsetCentredOn(page, button.Y(), WindowSize().height);
}

void MapPages::AddBubble(Button& button)
{
    // The bubble carries the stage as its tag, which the tap handler and RemoveBubble both go by.
    // It sits in a menu inside the button, and so moves and vanishes with it.
    Button& bubble = ui::AddButton(button,
                                   {.pictures = "SelectStage/Select_SelectBubble.png",
                                    .at = button.Center() + Vec2(0, 25),
                                    .z = kBubbleZ,
                                    .tag = button.Tag(),
                                    .menuTag = kTagBubbleMenu},
                                   [this](Button& sender) { Map().LevelEntry().menuClickBubbleCallback(sender); });
    bubble.Anchored(anchors::kBottom).Run(BubbleBob());
    m_vecTapMenus.emplace_back(ui::MenuOf(bubble));
}

void MapPages::RemoveBubble(int mapStage)
{
    for (const Handle<Menu>& menu : m_vecTapMenus) {
        // A bubble that was tapped may have removed its menu already, so the handle is tested
        // first. The list itself is not changed here, which keeps the loop valid.
        if (menu && menu->Tag() == kTagBubbleMenu && menu->ChildByTag(mapStage))
            menu->RemoveFromParent();
    }
}

void MapPages::StartLvMove()
{
    // These buttons exist only if AddStage prepared a move, so a call without a newly reached
    // stage does nothing.
    if (!m_pPrevPassedBtn || !m_pNewNowBtn || !m_pPrevNowBtn)
        return;

    const Vec2 rest = m_pNewLockBtn->Center() + Vec2(0, 20);
    // Taken before the arrow changes parents: the same point on the screen, in the new button's
    // coordinates, so that it does not jump.
    const Vec2 from = m_pNewLockBtn->ToLocal(m_pArrow->WorldPosition());
    // The arrow has to leave its old button before that is removed in the next step, or it would
    // go with it. Hold keeps it alive between the two parents.
    m_pNewLockBtn->Add(Hold(*m_pArrow), kMovedArrowZ);
    m_pPrevNowBtn.Remove();
    m_pPrevPassedBtn->SetVisible(true);

    // Or the arrow would start out behind the button, or the whole page, that it leaves.
    m_pNewLockBtn->SetZOrder(1);
    m_pNewNowBtn->SetZOrder(1);
    // Pages are stacked at zero and below, so 1 lifts this one over its neighbours.
    ui::MenuOf(*m_pNewLockBtn).Parent()->SetZOrder(1);

    // The bobbing changes the position as well and would fight with the move; it starts anew when
    // the arrow arrives.
    m_pArrow->StopAllActions();
    m_pArrow->At(from).Run(Sequence(MoveTo(1, rest), Call([this] { ArrowMoveOverCallBack(); })));
}

void MapPages::ArrowMoveOverCallBack()
{
    // The arrow and the bubble move to the successor first, because the locked button takes its
    // remaining children along when it is removed.
    m_pNewNowBtn->Add(Hold(*m_pArrow), kMovedArrowZ).Run(ArrowBob());
    // The bubble brings its bobbing along.
    if (Node* bubbleMenu = m_pNewLockBtn->ChildByTag(kTagBubbleMenu))
        m_pNewNowBtn->Add(Hold(*bubbleMenu));
    m_pNewLockBtn.Remove();
    m_pNewNowBtn->SetVisible(true);
}

// Scrolls the clouds at three times the map's pace, which gives them depth. Without apply the map
// stays put and the clouds shift alone.
void MapPages::setScorllOffect(float dy, bool apply)
{
    if (apply)
        m_pMapView->SetContentOffset(m_pMapView->ContentOffset() + Vec2(0, dy));
    m_pCloudView->ScrollBy(kCloudParallax * dy);
}

/// Hiding the rest keeps a frame as cheap at the end of the map as at its start.
void MapPages::ShowSheetsInView()
{
    // The tilt brings more than a window's height into view.
    const float bottom = -m_pMapView->ContentOffset().y;
    const float margin = WindowSize().height / 4;
    const float top = bottom + WindowSize().height + margin;
    // A sheet counts as in view if it touches the window widened by a quarter at both ends. At
    // offset -2000 in a window 1138 high that is 1715.5 to 3422.5, so of the flat pages 1, 2 and 3
    // are shown.
    for (const Sheet& sheet : m_vecSheets)
        sheet.node->SetVisible(sheet.y < top && sheet.y + m_geometry.PageHeight() > bottom - margin);

    const bool pastLastPage = !m_vecSheets.empty() && top > m_vecSheets.back().y + m_geometry.PageHeight();
    // The sky is drawn only where the pages leave a gap: above the last one, at the sides of a
    // wide window, or after a sideways shift.
    m_pSky->SetVisible(pastLastPage || ui::Origin().x > 0 || m_pMapView->ContentOffset().x != 0);
}

void MapPages::ForwardTap(const Touch& touch)
{
    // The first menu that accepts the touch gets the whole tap, start and end at once, and the
    // rest are not asked. Pages were added from the bottom up, so lower ones come first.
    for (int index = 0; index < std::ssize(m_vecTapMenus); ++index) {
        Menu* menu = TapMenu(index);
        if (menu && menu->TouchBegan(touch)) {
            menu->TouchEnded(touch);
            return;
        }
    }
}

float MapPages::LowestOffset() const
{
    // The offset of the page after the last chapter, where the closing page lies.
    const int pages = static_cast<int>(CConfigFileMgr::instance()->getSelectStageShowInfo().size());
    return static_cast<float>(m_geometry.OffsetOfPage(pages));
}

Menu* MapPages::TapMenu(int index) const
{
    if (index < 0 || index >= std::ssize(m_vecTapMenus))
        return nullptr;
    Menu* menu = m_vecTapMenus[static_cast<std::size_t>(index)].Get();
    // A menu may have been removed since it was listed, or not be on the running scene; callers
    // get null for both, as for an index out of range.
    return menu && menu->IsRunning() ? menu : nullptr;
}
