#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// The root of what is on the screen.
class Scene : public Chainable<Scene, Layer> {};

/// A scene that holds one new layer.
template <class T, class... Args>
Ref<Scene> MakeScene(Args&&... args)
{
    Ref<Scene> scene = Make<Scene>();
    scene->Add<T>(std::forward<Args>(args)...);
    return scene;
}

/// A change of scene: at once, or by a fade through a colour that takes `seconds` in all.
struct Transition {
    float seconds = 0;
    Color color = colors::kBlack;
};

/// There always is one: before the first ReplaceScene it is empty.
Scene& RunningScene();
/// Takes effect at the end of the frame; of several in one frame the last wins.
void ReplaceScene(Ref<Scene> scene, Transition transition = {});
/// The visible area in design units.
Size WindowSize();

} // namespace engine
