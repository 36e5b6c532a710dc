/*
 * Steps through a guide, showing each step with either a target to tap or a tap anywhere to go on.
 * Start shows the first step; EndStep hands the pause to the guide, whose callback shows the next.
 * The screen's addTarget callback is expected to use PointAtBowl or PointAtButton to place the
 * copy of a control.
 */
#include "garden/GardenTutorial.h"

#include "ui/Ui.h"

using namespace engine;

namespace garden {
namespace {

constexpr int kButtonCopyZ = 10003;
constexpr float kOverBowlPanel = 10;

} // namespace

GardenTutorial::GardenTutorial(Node& screen, std::function<bool(int)> addTarget)
    : m_screen(screen), m_addTarget(std::move(addTarget))
{
}

bool GardenTutorial::Start(int key)
{
    if (!m_guide.Start(key)) {
        return false;
    }
    ShowGuide(m_guide.Step());
    return true;
}

void GardenTutorial::EndStep(int index, float pause)
{
    // Ignores a late or repeated tap that belongs to a step already ended.
    if (IsAtStep(index)) {
        m_guide.EndStep(m_screen, pause, [this] { GuideDelayTimeSheduler(); });
    }
}

void GardenTutorial::GuideDelayTimeSheduler()
{
    ShowGuide(m_guide.Step());
}

void GardenTutorial::ShowGuide(StepInfo step)
{
    const int index = m_guide.StepIndex();
    // With nothing to tap, the backdrop would hold the player for good.
    if (step.Type != kStepEndsOnTap && !m_addTarget(index)) {
        // Changes only this method's copy of the step; the lambda below captures the type after
        // the change, so the tap then ends the step.
        step.Type = kStepEndsOnTap;
    }
    ui::ShowGuideStep(m_screen, step, ui::SpeechPlacement::OnScreen, [this, index, type = step.Type] {
        ui::RemoveTip(m_screen);
        if (type == kStepEndsOnTap) {
            EndStep(index);
        }
    });
}

void GardenTutorial::PointAtBowl(const BowlView& bowl, const BowlTarget& target, const Callback<>& onTap)
{
    const Vec2 at = bowl.WorldPosition();
    // For a bowl 200 high and an arrowLift of 20, the arrow is placed 120 above the bowl's
    // position.
    ui::AddGuideArrow(m_screen, at + Vec2(0, bowl.Height() / 2 + target.arrowLift));

    Button& copy = ui::AddButton(m_screen,
                                 {.pictures = "GreenHouse/GreenHouse_Pot_1.png",
                                  .at = at,
                                  .z = ui::kGuideLiftedZ,
                                  .tag = target.slot,
                                  .menuTag = ui::kTagGuideTarget},
                                 onTap);
    // The click area has the same callback as the pot, so a tap on either counts.
    ui::AddButton(copy, {.pictures = "GreenHouse/ClickAreaBow1.png", .at = {45, 45}, .z = 101, .tag = target.slot},
                  onTap);
    if (const BowlContent& content = target.content; content.exportPath) {
        ui::AddArmature(copy, content.exportPath, content.movement, content.at);
    }
    if (target.bubble) {
        AddBubble(copy, *target.bubble, {100, 140});
    }
}

// The style is taken by value, and its z and menuTag are overwritten here whatever the caller set.
Button& GardenTutorial::PointAtButton(ui::ButtonStyle copy, Vec2 arrowAt, const Callback<>& onTap)
{
    ui::AddGuideArrow(m_screen, arrowAt).Z(kButtonCopyZ + 1).SetGlobalZ(kOverBowlPanel);
    copy.z = kButtonCopyZ;
    copy.menuTag = ui::kTagGuideTarget;
    return ui::AddButton(m_screen, copy, onTap);
}

} // namespace garden
