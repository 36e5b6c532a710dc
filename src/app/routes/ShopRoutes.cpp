/*
 * Opens the daily-reward test as the new running scene.
 */
#include "app/DeveloperScenes.h"
#include "engine/Engine.h"
#include "shop/daily/DailyAwardLayer.h"

void routes::GoToDailyAwardTest()
{
    engine::ReplaceScene(engine::MakeScene<DailyAwardLayer>());
}
