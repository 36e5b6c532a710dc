/*
 * Runs a stage's tutorial step by step, and limits what the player may do meanwhile.
 * `CheckAndDoGuide` picks a guide that can be shown in full and starts it; `ShowGuide` then builds
 * the current step on the layer. A step ends through `OverGuideStep`, which needs the state's
 * `m_bGuideStepDone`, clears the step's nodes, advances `m_Guide` and sets a timer for the next
 * `ShowGuide`, or calls `Finish` after the last one. The state's `m_bInGuide` marks the whole run,
 * the backdrop node marks a step on the screen, and the checks for cells, swaps and boosters read
 * both along with the current step.
 */
#include "level/flow/Tutorial.h"

#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"
#include "level/flow/Attempt.h"
#include "level/flow/SettingsRow.h"
#include "level/flow/TopBar.h"
#include "ui/Ui.h"

#include <algorithm>
#include <optional>

using namespace engine;

namespace {

enum GuideType : int { BoardGuide = 0, BoosterGuide = 1 };
enum StepKind : int { Speech = kStepEndsOnTap, Swap = 1, PickBooster = 3, ShowEnergy = 4, UseAward = 5, Animation = 6 };

constexpr int kStageWithTurnedHand = 67;
constexpr int kTagSpotlight = 33241;
constexpr int kTagBoosterCopy = 103351;
constexpr int kZHandOnBoard = 100500000;
constexpr float kTutorialSpeed = 1.2f;
constexpr const char* kNextStepTimer = "GuideDelayTimeSheduler";

bool EndsOnTap(const StepInfo& step)
{
    return step.Type == Speech || step.Type == ShowEnergy;
}

bool ShowsCells(const StepInfo& step)
{
    // True for swap and award steps, and for any kind not listed in the enum. These are the steps
    // that `PointAtCells` draws, so they must name two cells.
    return !EndsOnTap(step) && step.Type != PickBooster && step.Type != Animation;
}

bool Names(const StepInfo& step, int cell)
{
    // Reads two entries without a size test. `CanShow` has already refused any guide whose swap or
    // award step has fewer.
    return cell == step.NeedChangeGem[0] || cell == step.NeedChangeGem[1];
}

/// A stretch of the screen's height, in the window.
struct Band {
    float bottom = 0;
    float top = 0;

    bool Holds(float height) const { return top - bottom >= height; }
    bool HasWithin(float middle, float height) const
    {
        return middle - height / 2 >= bottom && middle + height / 2 <= top;
    }
};

/// How far a panel of this height, centred at `middle`, moves to the middle of the band below the board, or else of
/// the band above it, whichever first holds it. It stays where it is if it already lies in one, or if neither holds
/// it, as on a screen of the design area's height, where the step's own place keeps its cells in sight.
float ShiftIntoRoom(float middle, float height, Band below, Band above)
{
    if (below.HasWithin(middle, height) || above.HasWithin(middle, height))
        return 0;
    for (const Band band : {below, above}) {
        // For a panel 200 high at 500, with bands 0 to 300 and 900 to 1280, neither contains it,
        // the lower one is high enough, and the shift is 150 - 500 = -350.
        if (band.Holds(height))
            return (band.bottom + band.top) / 2 - middle;
    }
    return 0;
}

} // namespace

const std::vector<GuideInfo>& Tutorial::PendingGuides() const
{
    constexpr int kNoStage = -1;
    const int stage = Get<Attempt>().StageId();
    const bool due = GameStatus().m_nGameType == GameTypeMain && GameStatus().GetStageGuideStatus(stage) != 1;
    // A stage that is not due is looked up under `kNoStage`, so callers get an empty list and need
    // no separate case.
    return FindOrEmpty(CConfigFileMgr::instance()->getGuideInfo(), due ? stage : kNoStage);
}

bool Tutorial::IsPending() const
{
    return !PendingGuides().empty();
}

bool Tutorial::CanShow(const GuideInfo& guide) const
{
    // Every step is checked before the first is shown, so a guide does not stop halfway at a step
    // that cannot be drawn. A wand still locked on the bar rules out a guide with a booster step.
    return std::ranges::all_of(guide.Steps, [this](const StepInfo& step) {
        if (step.Type == PickBooster)
            return !step.HighLightGem.empty() && Get<TopBar>().BoosterButton(step.HighLightGem.front());
        return !ShowsCells(step) || step.NeedChangeGem.size() >= 2;
    });
}

void Tutorial::CheckAndDoGuide()
{
    // Set ahead of the early returns, because the board has to open whether or not a tutorial
    // follows.
    State().m_bStartOver = true;
    CGameStatusMgr& status = GameStatus();
    const int stage = Get<Attempt>().StageId();
    if (status.m_nGameType != GameTypeMain || status.GetStageGuideStatus(stage) == 1)
        return;
    // The stage teaches the wand, so a player without one is given one. This comes before the
    // guide is chosen, and does not depend on it being shown.
    if (stage == kHammerTutorialStage && status.GetItemNum(BoosterMagicWand) == 0)
        status.AddItem(BoosterMagicWand, 1);

    const std::vector<GuideInfo>& guides = PendingGuides();
    // Only the first guide of a known type is considered; if it cannot be shown, no later one is
    // tried.
    const auto guide = std::ranges::find_if(
        guides, [](const GuideInfo& one) { return one.Type == BoardGuide || one.Type == BoosterGuide; });
    if (guide == guides.end() || !CanShow(*guide) || !m_Guide.Start(*guide))
        return;

    constexpr std::size_t kAwardStep = 2;
    // The third step's first highlighted cell is kept as the place where the energy bar's special
    // should land, which `PowerAwardCell` reports while the guide runs.
    if (stage == kEnergyTutorialStage && guide->Steps.size() > kAwardStep &&
        !guide->Steps[kAwardStep].HighLightGem.empty())
        m_nPowerAwardCell = guide->Steps[kAwardStep].HighLightGem.front();
    // Must precede `ShowGuide`, which returns at once outside a guide.
    State().m_bInGuide = true;
    ShowGuide();
    // Marked as seen as soon as it starts, so leaving the level midway does not bring it back.
    // From here on `PendingGuides` is empty, and `IsPending` and `GetGuidePos` find nothing.
    status.SetStageGuideStatus(stage, 1);
}

void Tutorial::ShowGuide()
{
    // The backdrop stands for a step already on the screen, so a repeated call does not build it
    // twice.
    if (!State().m_bInGuide || Layer().ChildByTag(ui::kTagGuideBackdrop))
        return;
    Director::Current().SetTimeScale(kTutorialSpeed);
    m_bGuideStepClosing = false;

    const StepInfo& step = m_Guide.Step();
    const auto onTap = [this] {
        if (EndsOnTap(m_Guide.Step()))
            CompleteStep();
    };
    // Touches pass through the backdrop to the board and buttons below, where the checks further
    // down filter them. A tap on it ends only the steps that wait for a tap.
    Sprite& root = ui::AddGuideBackdrop(Layer(), {.ended = onTap, .swallows = false});
    if (step.Type == ShowEnergy && State().m_pTopUi) {
        const Node& bar = *State().m_pTopUi;
        ui::AddSpotlight(Layer(), "Guide/Newbie_Tutorial_Shade_2.png", bar.ToWorld({bar.Width() / 2, 90}),
                         ui::kGuideZ - 1)
            .Tagged(kTagSpotlight);
    } else {
        ui::AddGuideDim(root);
    }

    if (step.Type == Animation) {
        AddAnimationBoard(root, step);
        return;
    }
    AddSpeech(root, step);
    if (EndsOnTap(step))
        ui::AddTapHint(root, step);
    else if (step.Type == PickBooster)
        PointAtBooster(step.HighLightGem.front());
    else
        PointAtCells(step);
}

void Tutorial::AddAnimationBoard(Node& root, const StepInfo& step)
{
    Sprite& board = ui::AddSprite(root, "Guide/TutorialAnimation_Board.png", step.PanelIntPos, 1, ui::kTagBoard);
    board.Faded(0).Run(ui::GuideEntrance(step.PanelMovePos));
    ui::AddArmature(board, step.ExportJson, step.Other, step.BearPosX, ui::kGuideZ);
    const auto menuGuideOkCallback = [this] { CompleteStep(); };
    ui::AddButton(board,
                  {.pictures = "Guide/TutorialAnimation_btnOK",
                   .at = step.TouchScreenPos,
                   .z = ui::kGuidePointerZ,
                   .menuTag = ui::kTagGuideButton},
                  menuGuideOkCallback)
        .Faded(0)
        .Run(Sequence(Delay(4), FadeIn(0.5f)));
}

void Tutorial::AddSpeech(Node& root, const StepInfo& step)
{
    // The steps are placed for a screen of the design area's height, where the board leaves no room for the panel. A
    // taller one may leave room below or above the board: there the panel hides no cell, and springs in as it would
    // have at its own place.
    const Vec2 aside{0, ShiftOffBoard(root.ToWorld(step.PanelMovePos).y)};
    StepInfo placed = step;
    placed.PanelIntPos += aside;
    placed.PanelMovePos += aside;
    Sprite& panel = ui::AddSpeechPanel(root, placed, ui::SpeechPlacement::AsWritten);
    // Outside the panel the figure is placed in the design area, as the panel is, or they would part on a tall screen.
    if (m_Guide.Type() == BoardGuide)
        ui::AddGuideFigure(Layer(), step)
            .At(ui::Origin() + step.BearPosX + aside)
            .Z(ui::kGuidePointerZ)
            .Tagged(ui::kTagGuideFigure);
    else
        ui::AddGuideFigure(panel, step);
}

float Tutorial::ShiftOffBoard(float y) const
{
    std::optional<Rect> board;
    const float cell = static_cast<float>(Board().GetOneBlankHigh());
    for (const BlankDes& one : Board().getBlankInfo()) {
        if (!one.Exists())
            continue;
        const CellCentre centre = Board().getBlankData()[static_cast<std::size_t>(one.m_nIndex)];
        // Each box is one cell square around its centre. With cells of 70 and a centre at (100,
        // 200), it starts at (65, 165). The union of the boxes is the board's outline, and holes
        // inside it count as board.
        const Rect box{Layer().ToWorld(Vec2(centre.x, centre.y) - Vec2(cell, cell) / 2), Size(cell, cell)};
        board = board ? board->Union(box) : box;
    }
    if (!board)
        return 0;
    // Above the board, the room ends at the top bar, whose targets and moves stay in sight.
    const float roof = State().m_pTopUi ? State().m_pTopUi->WorldBox().y : ui::ScreenTop();
    return ShiftIntoRoom(y, engine::Picture(ui::kSpeechPanelPicture).GetSize().height, {0, board->y},
                         {board->Top(), roof});
}

void Tutorial::PointAtBooster(int id)
{
    const Node* original = Get<TopBar>().BoosterButton(id);
    if (!original)
        return;
    const Vec2 at = original->WorldPosition();
    // A working copy of the wand is laid over the original, above the shade. It has its own menu
    // tag, by which `OverGuideNotice` removes it.
    Get<TopBar>().AddWandButton(Layer(), at, ui::kGuidePointerZ, kTagBoosterCopy);
    ui::AddTappingHand(Layer(), at, HandRotation(90)).Z(10005);
}

void Tutorial::PointAtCells(const StepInfo& step)
{
    for (const int index : step.HighLightGem) {
        const BlankDes& cell = Cell(index);
        for (Node* node : {static_cast<Node*>(cell.m_pElementSprite.Get()), cell.m_pFixedBlockNode.Get()}) {
            // Both nodes of a cell are raised by the same amount, so their order to each other is
            // kept.
            if (node && node->ZOrder() < ui::kGuideZ)
                m_Guide.Lift(node, node->ZOrder() + ui::kGuideLiftedZ);
        }
    }

    const Vec2 from = PositionOf(Cell(step.NeedChangeGem[0]));
    const Vec2 to = PositionOf(Cell(step.NeedChangeGem[1]));
    // A step that names the same cell twice asks for a tap. Two different cells ask for a swap,
    // and the hand glides across in one second, then returns unseen.
    if (from == to)
        ui::AddTappingHand(Layer(), from, HandRotation(-90)).Z(kZHandOnBoard);
    else
        ui::AddGuideHand(Layer(), from)
            .Z(kZHandOnBoard)
            .Run(Forever(Sequence(MoveTo(1, to), Hide(), MoveTo(0.6f, from), Show())));
}

float Tutorial::HandRotation(float usual) const
{
    return Get<Attempt>().StageId() == kStageWithTurnedHand && m_Guide.StepIndex() == 0 ? -180 : usual;
}

void Tutorial::CompleteStep()
{
    State().m_bGuideStepDone = true;
    OverGuideStep(false);
}

void Tutorial::OverGuideStep(bool slow)
{
    if (!State().m_bInGuide || !State().m_bGuideStepDone)
        return;
    ApplyGameSpeed();
    m_bGuideStepClosing = true;
    State().m_bGuideStepDone = false;
    OverGuideNotice();

    // Read before `Advance`, after which `Step` is already the next one.
    const bool wasSwap = m_Guide.Step().Type == Swap;
    if (!m_Guide.Advance()) {
        Finish();
        return;
    }
    // Past the very first level, the steps about energy wait for the energy bar's special.
    const bool firstLevel = GameStatus().GetReachStage() == 0;
    // No timer is set on this path. When the award step is the one waiting, `OnPowerAwardLanded`
    // shows it.
    if (!firstLevel && (IsOnStep(ShowEnergy) || IsOnStep(UseAward)))
        return;
    // On the first level `slow` is ignored, and a swap gives 1.5 seconds to any other step's 0.3.
    // On later levels `slow` alone chooses between the two.
    Layer().After((firstLevel ? wasSwap : slow) ? 1.5f : 0.3f, kNextStepTimer, [this] { ShowGuide(); });
}

bool Tutorial::HasStepInSight() const
{
    // False while a step waits for the energy bar's special, although the guide is still running.
    return Layer().ChildByTag(ui::kTagGuideBackdrop) || Layer().HasTimer(kNextStepTimer);
}

void Tutorial::OverGuideNotice()
{
    ui::RemoveGuideNodes(Layer());
    ui::RemoveTagged(Layer(), {kTagSpotlight, kTagBoosterCopy});
}

void Tutorial::menuSkipCallback()
{
    ApplyGameSpeed();
    OverGuideNotice();
    // A timer set by `OverGuideStep` may still fire after this; `ShowGuide` then returns because
    // `m_bInGuide` is false.
    Finish();
}

void Tutorial::Finish()
{
    m_Guide.Stop();
    State().m_bInGuide = false;
    GameStatus().SetStageGuideStatus(Get<Attempt>().StageId(), 1);
}

bool Tutorial::IsOnStep(int kind) const
{
    return State().m_bInGuide && m_Guide.Step().Type == kind;
}

bool Tutorial::IsOnSwapStep() const
{
    return IsOnStep(Swap) && m_Guide.Type() == BoosterGuide;
}

bool Tutorial::ForbidsBoosters() const
{
    // While a step closes, `m_Guide` already stands on the next one. If that asks for a booster,
    // it stays forbidden until the step is on the screen.
    return State().m_bInGuide && (m_bGuideStepClosing || !IsOnStep(PickBooster));
}

bool Tutorial::CheckSomePosCanClickInGuide(int cell)
{
    return !State().m_bInGuide || ((IsOnStep(Swap) || IsOnStep(UseAward)) && Names(m_Guide.Step(), cell));
}

bool Tutorial::CheckTwoElementCanChangeInGuide(int from, int to)
{
    if (!State().m_bInGuide)
        return true;
    if (m_bGuideStepClosing || !Layer().ChildByTag(ui::kTagGuideBackdrop))
        return false;
    // With cells 12 and 13 named, 12 to 13 and 13 to 12 pass, but 12 to 21 does not. Steps of
    // other kinds are not limited here; for an award step the limit lies in
    // `CheckSomePosCanClickInGuide`.
    return !IsOnStep(Swap) || (Names(m_Guide.Step(), from) && Names(m_Guide.Step(), to));
}

bool Tutorial::CheckSomeElementCanClick(int value) const
{
    // Only the first step of a booster's guide, when it is a swap step, restricts the value, to
    // the step's `Other`.
    return !IsOnSwapStep() || m_Guide.StepIndex() != 0 || value == m_Guide.Step().Other;
}

void Tutorial::GetGuidePos(std::vector<int>& cells)
{
    const std::vector<GuideInfo>& guides = PendingGuides();
    const auto guide = std::ranges::find(guides, BoardGuide, &GuideInfo::Type);
    if (guide == guides.end())
        return;
    for (const StepInfo& step : guide->Steps) {
        // Cells are appended to what the caller already has, and one named by several steps
        // appears several times.
        if (step.Type != Speech)
            cells.insert(cells.end(), step.HighLightGem.begin(), step.HighLightGem.end());
    }
}

int Tutorial::PowerAwardCell() const
{
    // The stored cell outlives the guide, so it counts only while one is running.
    return State().m_bInGuide ? m_nPowerAwardCell : kNoCell;
}

void Tutorial::OnPowerAwardLanded()
{
    if (!IsOnStep(UseAward))
        return;
    // An award that had to turn aside is not where the step points, and the only swap allowed would be refused.
    if (m_nPowerAwardCell != kNoCell && !Cell(m_nPowerAwardCell).IsSpecial())
        Finish();
    else
        ShowGuide();
}
