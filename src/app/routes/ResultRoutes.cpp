/*
 * Opens the lives panel, marked as coming from the map, and starts the money flight on a victory
 * panel, reporting false when the scene has none.
 */
#include "panels/RecoverHealthLayer.h"
#include "panels/victory/GameVictoryLayer.h"
#include "ui/Screen.h"
#include "ui/Tags.h"
#include "ui/routes/PanelRoutes.h"

namespace routes {

void OpenLives(engine::Node& parent, int z, int tag)
{
    ui::Open<RecoverHealthLayer>(parent, z, tag).m_nFrom = RecoverHealthLayer::FromMap;
}

bool ShowVictoryMoneyFlyUp(engine::Node& scene, float amount)
{
    auto* panel = scene.ChildByTag<GameVictoryLayer>(ui::kTagVictoryPanel);
    if (panel) {
        panel->ShowMoneyFlyUp(amount);
    }
    return panel != nullptr;
}

} // namespace routes
