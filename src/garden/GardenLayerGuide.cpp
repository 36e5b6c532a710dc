// The first visit's tutorial: the player plants and waters the first bowl, harvests the third and visits a friend.

#include "core/CGameStatusMgr.h"
#include "garden/GardenLayer.h"
#include "garden/GardenRules.h"
#include "ui/Buttons.h"

using namespace engine;
using namespace garden;

namespace {

constexpr int kGuideKey = 10024;
constexpr int kSownBowl = 1;
// The harvest step expects a ripe plant in this bowl.
constexpr int kRipeBowl = 3;

} // namespace

void GardenLayer::CheckAndDoGuide()
{
    // The entry is saved only when Start accepts the key.
    if (m_tutorial.Start(kGuideKey)) {
        GameStatus().SaveEnterGarden();
    }
}

bool GardenLayer::AddGuideTarget(int step)
{
    static constexpr BowlTarget kBowlTargets[] = {
        {.step = StepOpenBowl, .slot = kSownBowl},
        {.step = StepOpenTools, .slot = kSownBowl, .content = kSeedling},
        {.step = StepHarvest, .slot = kRipeBowl, .arrowLift = 90, .content = kRipePlant, .bubble = &kHarvestBubble},
    };
    // The seed and the can belong to panels on this bowl, so pointing at them makes no sense
    // without it.
    const bool hasBowl = FindBowl(kSownBowl) != nullptr;
    // The position is missing until the seed panel has opened. In that case the step falls through
    // to AddBowlTarget, whose table has no entry for it.
    if (step == StepPlant && hasBowl && m_SeedGuidePos) {
        m_tutorial.PointAtButton({.pictures = kPanelButton, .at = *m_SeedGuidePos + Vec2(0, 90)},
                                 *m_SeedGuidePos + Vec2(0, 140), [this] { GuideClickSeedCallBack(); });
    } else if (step == StepWater && hasBowl && m_ToolGuidePos) {
        // The position was read at a tenth of the panel's size. The can sits 66 left of the
        // middle, of which about 7 showed then, so the offset supplies most of the rest.
        m_tutorial.PointAtButton({.pictures = kPanelButton, .at = *m_ToolGuidePos + Vec2(-63, 98), .tag = ToolCan},
                                 *m_ToolGuidePos + Vec2(-60, 145), [this] { GuideClickToolsCallBack(); });
    } else if (step == StepVisit) {
        Button& copy = m_tutorial.PointAtButton({.pictures = kVisitButton, .at = m_VisitGuidePos},
                                                m_VisitGuidePos + Vec2(0, 70), [this] { FriendShipCallBack(); });
        // The copy comes without the count that the desk's button carries.
        AddDeskCount(copy, GameStatus().m_nFreeVisitLeft);
    } else {
        return AddBowlTarget(kBowlTargets, step);
    }
    return true;
}

void GardenLayer::EndBowlStep(int step)
{
    OverGuideStep(step, step == StepHarvest);
}

void GardenLayer::OverGuideStep(int step, bool slow)
{
    // A slow end waits 1 second after planting and 2.5 after other steps, such as the harvest. A
    // quick one takes kShortPause whatever the step.
    const float longPause = step == StepPlant ? 1.0f : 2.5f;
    m_tutorial.EndStep(step, slow ? longPause : GardenTutorial::kShortPause);
}

void GardenLayer::GuideClickSeedCallBack()
{
    OverGuideStep(StepPlant, true);
    TakePanelChoice(kSownBowl);
    if (!Sow(kSownBowl, kBasicSeed)) {
        m_panels.ShowWaterRecover();
    }
}

// Does the work of ClickToolsCallBack itself, since that would end the step with the short pause.
void GardenLayer::GuideClickToolsCallBack()
{
    OverGuideStep(StepWater, true);
    TakePanelChoice(kSownBowl);
    Water(kSownBowl);
}
