/*
 * Opens the level editor as the new running scene.
 */
#include "app/DeveloperScenes.h"
#include "tools/editor/GameEditorLayer.h"

void routes::GoToLevelEditor()
{
    engine::ReplaceScene(GameEditorLayer::createScene());
}
