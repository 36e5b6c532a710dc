/*
 * Opens the gift-code test as the new running scene.
 */
#include "app/DeveloperScenes.h"
#include "cash/code/CodeCheckLayer.h"
#include "engine/Engine.h"

void routes::GoToGiftCodeTest()
{
    engine::ReplaceScene(CodeCheckLayer::createScene());
}
