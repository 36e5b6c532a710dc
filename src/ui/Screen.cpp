/*
 * Places the fixed design area within the window and answers questions about a screen's parent and
 * siblings.
 */
#include "ui/Screen.h"

#include "base/CGameRunningDataMgr.h"

#include <algorithm>

using namespace engine;

namespace ui {

Vec2 Origin()
{
    return CGameRunningDataMgr::instance()->getOrigin();
}

Vec2 ScreenCenter(Vec2 offset)
{
    return Origin() + kDesignSize.Center() + offset;
}

float ScreenTop()
{
    // The margin above equals the one below: with an origin y of 88 the top is 2 * 88 + 960 =
    // 1136.
    return 2 * Origin().y + kDesignSize.height;
}

Vec2 SafeBorder()
{
    return CGameRunningDataMgr::instance()->getSafeBorder();
}

Node& ParentOrScene(const Node& node)
{
    return node.Parent() ? *node.Parent() : RunningScene();
}

bool IsCovered(const Node& screen)
{
    const Node* parent = screen.Parent();
    // A sibling of equal z does not count.
    return parent && std::ranges::any_of(parent->Children(),
                                         [&screen](const Node* other) { return other->ZOrder() > screen.ZOrder(); });
}

} // namespace ui
