/*
 * Opens the developer viewers and the effect sprites. The viewers set a run mode on the session
 * and then go through a route to their scene, while most effects are single nodes centred in the
 * running scene.
 */
#include "app/DeveloperScenes.h"
#include "core/state/Session.h"
#include "data/CConfigFileMgr.h"
#include "drive/Screens.h"
#include "engine/Engine.h"
#include "tools/effects/HelloWorld.h"
#include "tools/effects/HotEffectSprite.h"
#include "tools/effects/MySprite.h"
#include "tools/effects/ShakeSprite.h"
#include "tools/viewers/GrowingSprite.h"

namespace drive {
namespace {

using namespace engine;

constexpr const char* kSubject = "Viewers/Tree.png";

// Takes over the reference and returns the added node, so that a caller can go on to set its depth
// or run actions.
Node& ShowCentred(Ref<Node> node)
{
    return RunningScene().Add(std::move(node)).At(WindowSize().Center());
}

void OpenGrowthTest(Session& session, Arguments&)
{
    // The run mode and the sprite data are both in place before the route is taken.
    EnterRunMode(session, RunModeGrowthTest, false);
    CConfigFileMgr::instance()->LoadGrowingSpritesInfo();
    routes::GoToGrowthTest();
}

void OpenGradient(Session&, Arguments& arguments)
{
    ReplaceScene(HelloWorld::createScene());
    // The colour is set through the static layer pointer, so the scene must have been created
    // first.
    if (!arguments.IsEmpty())
        HelloWorld::p_sGameLayer->UpdateBgColor(static_cast<float>(arguments.Number()));
}

void OpenTrail(Session&, Arguments&)
{
    // The two moves cancel out, so the star is back at the centre after 1.2 seconds and the
    // endless loop does not drift.
    ShowCentred(MySprite::create("Viewers/Star.png", 0.05f, 6, 40))
        .Z(10)
        .Run(Forever(Sequence(MoveBy(0.6f, {240, 300}), MoveBy(0.6f, {-240, -300}))));
}

void OpenRipples(Session&, Arguments&)
{
    const Ref<GrowingSprite> sprite = GrowingSprite::create(kSubject);
    sprite->initGLProgram();
    ShowCentred(sprite);
}

const Screens kScreens{
    {"GameSceneEditorLayer",
     {},
     [](Session& session, Arguments&) {
         EnterRunMode(session, RunModeMapViewer, true);
         routes::GoToMapViewer();
     }},
    {"GrowingLayer", {}, OpenGrowthTest},
    {"GrowingSprite", {}, OpenRipples},
    {"SkeletonViewerLayer",
     {"0", "1"},
     [](Session& session, Arguments& model) {
         EnterRunMode(session, RunModeSkeletonViewer, false);
         routes::GoToSkeletonViewer(model.Int(0));
     }},
    {"HelloWorld", {"", "4400"}, OpenGradient},
    {"ShakeSprite", {}, [](Session&, Arguments&) { ShowCentred(ShakeSprite::create(kSubject)); }},
    {"MySprite", {}, OpenTrail},
    {"HotEffectSprite", {}, [](Session&, Arguments&) { ShowCentred(HotEffectSprite::create(kSubject)); }},
};

} // namespace
} // namespace drive
