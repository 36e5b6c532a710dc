/*
 * Opens the scenes of the developer viewers and tests, each in place of the running scene.
 */
#include "app/DeveloperScenes.h"
#include "app/Folders.h"
#include "tools/dialogue/ChatTestLayer.h"
#include "tools/mapviewer/GameSceneEditorLayer.h"
#include "tools/viewers/GrowingLayer.h"
#include "tools/viewers/SkeletonViewerLayer.h"

namespace routes {

void GoToMapViewer()
{
    engine::ReplaceScene(GameSceneEditorLayer::createScene());
}

void GoToGrowthTest()
{
    engine::ReplaceScene(GrowingLayer::createScene());
}

void GoToSkeletonViewer(int model)
{
    engine::ReplaceScene(SkeletonViewerLayer::createScene());
    // Goes through the viewer's global pointer once createScene has run. The skeleton viewer mode
    // passes 0, the colour shift test 1.
    SkeletonViewerLayer::g_SkeletonViewMgr->SetModel(model);
}

void GoToDialogueTest()
{
    engine::ReplaceScene(ChatTestLayer::createScene(Folders::instance()->home.string()));
}

} // namespace routes
