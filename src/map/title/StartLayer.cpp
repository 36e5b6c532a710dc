/*
 * Plays a cartoon over a backdrop stretched to the window and replaces the scene with the title
 * screen when the cartoon completes.
 */
#include "map/title/StartLayer.h"

#include "map/title/MainMenuLayer.h"
#include "ui/Ui.h"

using namespace engine;

Ref<Scene> StartLayer::createScene()
{
    return MakeScene<StartLayer>();
}

bool StartLayer::init()
{
    const auto [width, height] = WindowSize();
    Sprite& backdrop = ui::AddSprite(*this, "StartLayer/ui_StartLayer_White.png", ui::ScreenCenter(), 1);
    // Each axis is scaled by itself: a backdrop 100 wide in a window 800 wide gets 8 across.
    backdrop.SetScale(width / backdrop.Width(), height / backdrop.Height());
    // The cartoon is drawn for the design area, which every window shows whole.
    ui::AddArmature(*this, "StartLayer/Cartoon.ExportJson", 0, ui::ScreenCenter(), 100).OnComplete([this] {
        PlayGoBackCallBack();
    });
    return true;
}

void StartLayer::PlayGoBackCallBack()
{
    ReplaceScene(MainMenuLayer::createScene());
}
