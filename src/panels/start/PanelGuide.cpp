/*
 * Decides which guide the start panel owes the player and plays it step by step over the panel.
 * `CheckAndDoGuide` picks at most one guide, `Start` fixes its kind, and `ShowGuide` builds each
 * step's backdrop, speech and pointer. `OverGuideStep` takes the step down and either schedules
 * the next `ShowGuide` or finishes. The kind decides where the backdrop hangs and what ends a
 * step: a tap anywhere, a tap on a raised booster slot, or the copy of Play.
 */
#include "panels/start/PanelGuide.h"

#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"
#include "data/Lookup.h"
#include "panels/board/BoardLayout.h"
#include "panels/board/LevelBoardPanel.h"
#include "ui/Ui.h"

#include <algorithm>

using namespace engine;

namespace panels {
namespace {

constexpr int kFirstLevelsGuide = 10001;
constexpr int kFirstLevelsGuideLevel = 3;
constexpr int kFirstPortalGuide = 10002;
constexpr int kFirstPortalLevel = 50;
constexpr int kPanelGuideType = 2;
constexpr int kGuideDone = 1;

constexpr int kTagPlayCopyMenu = 10;
/// Above a spotlight.
constexpr int kSpeechZ = 101;

// True only for the furthest level reached while it is also the selected one. A player who has
// reached level 10 and replays level 3 does not count as new to it.
bool IsNewest(int level)
{
    return GameStatus().GetReachStage() == level && GameStatus().GetCurrentStage() == level;
}

const std::vector<GuideInfo>& LevelGuides()
{
    return FindOrEmpty(CConfigFileMgr::instance()->getGuideInfo(), GameStatus().GetCurrentStage());
}

void SpotlightTitle(Node& backdrop)
{
    const float x = backdrop.Width() / 2 + 2;
    ui::AddSpotlight(backdrop, "ChooseItemLayer/Newbie_Tutorial_Shade_1.png", {x, 861});
    ui::AddGuideArrow(backdrop, {x, 810}, {0, 20}, ui::kGuideSmallArrow)
        .Anchored(anchors::kTop)
        .Z(200)
        .Tagged(PanelGuide::kTagArrow)
        .SetFlippedY(true);
}

} // namespace

PanelGuide::PanelGuide(LevelBoardPanel& panel, Callback<Node&> onPlay) : m_panel(panel), m_onPlay(std::move(onPlay)) {}

// The first two guides are each shown once and go before the level's own. If one of them is due
// but its data is not found, nothing starts, and the level's guide is not tried in its place.
void PanelGuide::CheckAndDoGuide()
{
    CGameStatusMgr& status = GameStatus();
    if (IsShowing() || status.GetReachStage() == kMaxStage || status.m_nGameType != GameTypeMain)
        return;

    if (status.m_nFirstSmallLevel == 0 && IsNewest(kFirstLevelsGuideLevel)) {
        if (const GuideInfo* guide = ui::Guide::Find(kFirstLevelsGuide)) {
            // Saved as the guide starts and not when it ends, so a player who leaves halfway does
            // not get it again.
            status.SaveFirstShowSmallLevel();
            Start(Kind::FirstLevels, *guide);
        }
    } else if (status.m_nFirstDeliverLevel == 0 && IsNewest(kFirstPortalLevel)) {
        if (const GuideInfo* guide = ui::Guide::Find(kFirstPortalGuide)) {
            status.SaveFirstDeliverLevel();
            Start(Kind::FirstPortal, *guide);
        }
    } else if (status.GetStageGuideStatus(status.GetCurrentStage()) != kGuideDone) {
        const std::vector<GuideInfo>& guides = LevelGuides();
        if (const auto guide = std::ranges::find(guides, kPanelGuideType, &GuideInfo::Type); guide != guides.end())
            Start(Kind::Level, *guide);
    }
}

void PanelGuide::Start(Kind kind, const GuideInfo& guide)
{
    if (m_curGuide.Start(guide)) {
        // The kind has to be set before `ShowGuide`, which chooses the backdrop's parent and the
        // way the step ends by it.
        m_nGuideKind = kind;
        ShowGuide();
    }
}

Node& PanelGuide::Host() const
{
    // A slot can only be raised above a backdrop that is its sibling.
    return m_nGuideKind == Kind::Level ? static_cast<Node&>(m_panel.Board()) : m_panel;
}

// Beyond the steps written to end on a tap, this covers level steps with no usable slot. When it
// returns false for a level guide, the step therefore names at least one booster, and
// `RaiseBoosterSlot` relies on that.
bool PanelGuide::EndsOnTap() const
{
    if (m_curGuide.EndsOnTap())
        return true;

    // Waiting for a slot that cannot be toggled would trap the player.
    const std::vector<int>& boosters = m_curGuide.Step().HighLightGem;
    return m_nGuideKind == Kind::Level && (boosters.empty() || !m_panel.Slots().CanToggle(boosters.front()));
}

void PanelGuide::ShowGuide()
{
    const StepInfo& step = m_curGuide.Step();
    // Worked out once and copied into the touch handler, so the backdrop and the hint or pointer
    // built below agree for the whole step.
    const bool endsOnTap = EndsOnTap();
    Sprite& backdrop = ui::AddGuideBackdrop(Host(), {.began = [this, endsOnTap](const Touch&) {
                                                if (endsOnTap)
                                                    OverGuideStep(false);
                                                return true;
                                            }});
    if (m_nGuideKind == Kind::Level) {
        m_panel.Gift().Remove();
        backdrop.At(Host().Center() + ui::Origin());
    }
    AddDim(backdrop);
    ui::AddGuideFigure(ui::AddSpeechPanel(backdrop, step, ui::SpeechPlacement::AsWritten, kSpeechZ), step);

    if (endsOnTap)
        ui::AddTapHint(backdrop, step).Z(kSpeechZ);
    else if (m_nGuideKind == Kind::Level)
        RaiseBoosterSlot();
    else
        AddPlayCopy();
}

void PanelGuide::AddDim(Node& backdrop) const
{
    constexpr int kLastPortalStep = 2;
    if (m_nGuideKind == Kind::FirstLevels && m_curGuide.IsAtStep(1)) {
        // The second of the first-levels steps, counted from 0, points at the title.
        SpotlightTitle(backdrop);
    } else if (m_nGuideKind == Kind::FirstPortal && m_curGuide.StepIndex() <= kLastPortalStep) {
        // Steps 0 to 2 light up the portal window, and only step 0 adds an arrow. In that step the
        // first entry of `NeedChangeGem` serves as the arrow's tag and names no booster.
        ui::AddSpotlight(backdrop, kPortalWindowShape, {backdrop.Width() / 2 + 10, 646});
        if (m_curGuide.IsAtStep(0)) {
            const std::vector<int>& tags = m_curGuide.Step().NeedChangeGem;
            ui::AddGuideArrow(backdrop, {backdrop.Width() / 2 + 3, 811})
                .Z(kSpeechZ)
                .Tagged(tags.empty() ? kNoTag : tags.front());
        }
    } else {
        // The backdrop lies off centre when it is on the board; the dim must still cover the screen.
        ui::AddGuideDim(backdrop).At(backdrop.ToLocal(ui::ScreenCenter() + m_panel.Position()));
    }
}

// Puts a second Play button on the panel, above the backdrop that covers the real one. The two
// have different parents, so the place is carried over through world coordinates. The copy has a
// menu tag by which `OverGuideStep` removes it.
void PanelGuide::AddPlayCopy()
{
    Button& play = m_panel.PlayItem();
    Button& copy = ui::AddButton(m_panel,
                                 {.pictures = kPlayPictures,
                                  .at = m_panel.ToLocal(play.WorldPosition()),
                                  .z = ui::kGuidePointerZ,
                                  .menuTag = kTagPlayCopyMenu},
                                 [this](Button& pressed) { m_onPlay(pressed); });
    play.SetVisible(false);
    if (m_nGuideKind == Kind::FirstLevels)
        ui::AddGuideArrow(copy, copy.Center() + Vec2(0, 35), {0, 20}).Z(0).Tagged(kTagArrow);
}

void PanelGuide::RaiseBoosterSlot()
{
    const StepInfo& step = m_curGuide.Step();
    const BoosterSlots& slots = m_panel.Slots();
    m_curGuide.Lift(slots.SlotOf(step.HighLightGem.front())->Parent());

    // The same booster written twice asks for a tapping hand at its slot: {2, 2} points at booster
    // 2, while {2} or {2, 3} only raises the slot.
    if (step.NeedChangeGem.size() < 2 || step.NeedChangeGem[0] != step.NeedChangeGem[1])
        return;
    if (const Node* pointedAt = slots.SlotOf(step.NeedChangeGem[0]))
        ui::AddTappingHand(Host(), pointedAt->Position());
}

// Does nothing when no guide is showing, so Play can call it on every press.
void PanelGuide::OverGuideStep(bool longDelay)
{
    if (!IsShowing())
        return;

    m_panel.RemoveChildByTag(kTagPlayCopyMenu);
    // A true result means that another step follows and `ShowGuide` will run after the delay, so
    // the guide must not be marked as done yet.
    if (m_curGuide.EndStep(Host(), longDelay ? 1.5f : 0.01f, [this] { ShowGuide(); }))
        return;

    // A level with guides of its own stores the status itself, once those are over too.
    if (m_nGuideKind == Kind::Level && LevelGuides().size() == 1)
        GameStatus().SetStageGuideStatus(GameStatus().GetCurrentStage(), kGuideDone);
}

} // namespace panels
