/*
 * Runs the tour that a player gets on the first visit. ShowGuide() draws the current step and
 * either lifts its subject above the backdrop and waits for a tap, or points an arrow at a button
 * whose own handler ends the step. OverGuideStep() moves on to the next step, except that the
 * power-bar step is held back until Resume() is called after the spin's prize.
 */
#include "events/turntable/TurntableGuide.h"

#include "core/CGameStatusMgr.h"
#include "engine/Engine.h"
#include "events/turntable/PinkAwardLayer.h"
#include "events/turntable/TurntableWheel.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr int kGuideKey = 10005;

} // namespace

void TurntableGuide::CheckAndDoGuide()
{
    if (GameStatus().m_nFirstSpin == 1 || !m_guide.Start(kGuideKey)) {
        return;
    }
    // Recorded as the tour begins rather than when it ends.
    GameStatus().SaveFirstEnterSpin();
    ShowGuide();
    m_screen.Controls().UpdateShowButton();
}

void TurntableGuide::ShowGuide()
{
    ui::RemoveGuideNodes(m_screen);
    Sprite& backdrop = ui::ShowGuideStep(m_screen, m_guide.Step(), ui::SpeechPlacement::OnScreen, [this] {
        m_screen.RemovePrizeList();
        if (m_guide.EndsOnTap()) {
            OverGuideStep();
        }
    });
    if (m_guide.EndsOnTap()) {
        LiftSubject();
    } else {
        PointAtButton();
    }
    ui::AddButton(
        backdrop,
        {.pictures = "Guide/Skip.png", .at = {580, 10}, .z = ui::kGuidePointerZ, .menuTag = ui::kTagGuideButton},
        [this] { menuSkipCallback(); })
        .Anchored(anchors::kBottomRight);
}

void TurntableGuide::LiftSubject()
{
    switch (m_guide.StepIndex()) {
    case StepWheel:
        // The rising depths keep the screen's own order: wheel, then frame, then button. The
        // button is lifted through its menu, the node that holds it.
        m_guide.Lift(&m_screen.Wheel(), 10002);
        m_guide.Lift(m_screen.ChildByTag(PinkAwardLayer::kTagWheelFrame), 100010);
        m_guide.Lift(&ui::MenuOf(m_screen.PrizeListButton()), 100030);
        break;
    case StepPowerBar: m_screen.PowerBar().Lift(m_guide); break;
    case StepPrizeList: m_guide.Lift(m_screen.ChildByTag(ui::kTagTip), 10003); break;
    default: break;
    }
}

void TurntableGuide::PointAtButton()
{
    // The spin button may be absent; then nothing is lifted and no arrow is drawn.
    const Button* button = m_guide.IsAtStep(StepSpin) ? m_screen.Controls().SpinButton() : &m_screen.PrizeListButton();
    if (button) {
        m_guide.Lift(&ui::MenuOf(*button));
        ui::AddGuideArrow(m_screen, button->WorldPosition() + Vec2{0.0f, button->Height() / 2});
    }
}

void TurntableGuide::OverGuideStep(bool longDelay)
{
    // Done here so that the list goes however its step is ended, by the close button or by a tap
    // on the backdrop.
    if (m_guide.IsAtStep(StepPrizeList)) {
        m_screen.RemovePrizeList();
    }
    m_guide.EndStep(m_screen, longDelay ? 1.5f : 0.01f, [this] {
        // The power bar is explained once the free spin has filled it a little.
        if (!m_guide.IsAtStep(StepPowerBar)) {
            ShowGuide();
        }
    });
}

void TurntableGuide::OnSpinPressed()
{
    if (m_guide.IsAtStep(StepSpin)) {
        OverGuideStep();
    }
}

void TurntableGuide::Resume()
{
    // This is called after every prize, so a step whose backdrop is already up must not be drawn a
    // second time.
    if (IsRunning() && !m_screen.ChildByTag(ui::kTagGuideBackdrop)) {
        ShowGuide();
    }
}

void TurntableGuide::menuSkipCallback()
{
    m_guide.Stop();
    ui::RemoveGuideNodes(m_screen);
    m_screen.RemovePrizeList();
}
