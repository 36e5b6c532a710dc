/*
 * Shows the data error tip, either over the running scene or in a scene of its own, and restarts
 * from the splash when the tip is dismissed.
 */
#include "app/scenes/DataErrorShowLayer.h"

#include "app/scenes/StartLoadingLayer.h"
#include "core/CGameStatusMgr.h"
#include "ui/Tip.h"

using namespace engine;

namespace {

constexpr int kAboveEverything = 1000000;

void RestartFromSplash()
{
    // Makes the next splash repair the data instead of storing a new checksum.
    GameStatus().m_bDataErrorShown = true;
    ReplaceScene(StartLoadingLayer::createScene());
}

} // namespace

void DataErrorShowLayer::Raise()
{
    RunningScene().Add<DataErrorShowLayer>().Z(kAboveEverything);
}

Ref<Scene> DataErrorShowLayer::createScene()
{
    Ref<Scene> scene = Make<Scene>();
    scene->Add<DataErrorShowLayer>().Z(5);
    return scene;
}

bool DataErrorShowLayer::init()
{
    ui::ShowTip(*this, "SelectStage/SysTip_ErrorData.png", {.onDismissed = RestartFromSplash});
    return true;
}
