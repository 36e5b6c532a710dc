/*
 * Passes scene queries and changes on to the current Director, which callers of Scene.h need not
 * include.
 */
#include "engine/scene/Scene.h"

#include "engine/app/Director.h"

namespace engine {

Scene& RunningScene()
{
    return Director::Current().RunningScene();
}

void ReplaceScene(Ref<Scene> scene, Transition transition)
{
    Director::Current().ReplaceScene(std::move(scene), transition);
}

Size WindowSize()
{
    return Director::Current().WindowSize();
}

} // namespace engine
