/*
 * Shows models from the editor configuration over a backdrop that fills the window. createScene
 * builds the layer and publishes it in g_SkeletonViewMgr; init adds only the backdrop, and a later
 * SetModel adds the skeleton or the clouds to what is already there.
 */
#include "tools/viewers/SkeletonViewerLayer.h"

#include "base/Random.h"
#include "core/GameTime.h"
#include "data/CConfigFileMgr.h"
#include "tools/viewers/SkeletonLoop.h"
#include "tools/viewers/SpriteWithHsl.h"
#include "ui/Ui.h"

using namespace engine;

Ref<Scene> SkeletonViewerLayer::createScene()
{
    Ref<Scene> scene = Make<Scene>();
    g_SkeletonViewMgr = scene->Add<SkeletonViewerLayer>();
    return scene;
}

bool SkeletonViewerLayer::init()
{
    Random().Reseed(GameTime());
    const Size window = WindowSize();
    Sprite& backdrop = ui::AddSprite(*this, "Loading/Loading_Bg1.png", window.Center());
    // The scale divides by the picture's size, so an empty one is left alone. A picture of 320 by
    // 480 in a window of 640 by 960 is doubled each way.
    if (!backdrop.ContentSize().IsEmpty())
        backdrop.SetScale(window.width / backdrop.Width(), window.height / backdrop.Height());
    return true;
}

void SkeletonViewerLayer::SetModel(int model)
{
    if (model == kModelSkeleton)
        AddSkeleton();
    else if (model == kModelClouds)
        AddClouds();
}

void SkeletonViewerLayer::AddSkeleton()
{
    const EditorConfig& editor = CConfigFileMgr::instance()->Editor;
    Skeleton& skeleton = Add<Skeleton>(editor.SkeletonJson).At(320, 480).Scaled(0.8f);
    skeleton.Play(editor.SkeletonAction, SkeletonLoop(editor.SkeletonCircle));
}

void SkeletonViewerLayer::AddClouds()
{
    Sprite& sky = ui::AddSprite(*this, "UnlockCloud_Bg.png", WindowSize().Center(), 1);
    for (const CloundDes& record : CConfigFileMgr::instance()->Editor.Clounds) {
        const Ref<SpriteWithHsl> cloud = SpriteWithHsl::create(record.Src);
        // A cloud whose picture fails to load is left out, and the others still appear.
        if (!cloud)
            continue;
        cloud->At(record.X, record.Y).SetFlippedX(record.FlipX != 0).SetFlippedY(record.FlipY != 0);
        cloud->setHSLMode();
        cloud->setHSL(static_cast<float>(record.H), static_cast<float>(record.S), static_cast<float>(record.L));
        // The clouds are children of the sky, so their positions and order count within it.
        sky.Add(cloud, record.zOrder);
    }
}
