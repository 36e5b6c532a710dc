/*
 * Opens the title and the map, the latter also with a half-second white fade, and starts the money
 * flight on a map that is already showing.
 */
#include "ui/routes/MapRoutes.h"

#include "map/chapter/BigSelectStageLayer.h"
#include "map/chapter/MapFlights.h"
#include "map/title/MainMenuLayer.h"
#include "ui/Tags.h"

namespace routes {

void GoToTitle()
{
    engine::ReplaceScene(MainMenuLayer::createScene());
}

void GoToMap()
{
    engine::ReplaceScene(BigSelectStageLayer::createScene());
}

void FadeToMap()
{
    engine::ReplaceScene(BigSelectStageLayer::createScene(), {0.5f, engine::colors::kWhite});
}

bool ShowMapMoneyFlyUp(engine::Node& scene, float amount)
{
    auto* map = scene.ChildByTag<BigSelectStageLayer>(ui::kTagMapLayer);
    if (map)
        map->Flights().ShowMoneyFlyUp(amount);
    // False tells the caller that the scene holds no map and nothing was animated.
    return map != nullptr;
}

} // namespace routes
