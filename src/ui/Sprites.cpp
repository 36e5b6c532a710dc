#include "ui/Sprites.h"

#include "engine/actions/Actions.h"
#include "ui/Screen.h"

using namespace engine;

namespace ui {

Sprite& AddSprite(Node& parent, Picture picture, Vec2 at, int z, int tag)
{
    return parent.Add<Sprite>(std::move(picture)).At(at).Z(z).Tagged(tag);
}

Sprite& AddMask(Node& parent, const MaskStyle& style)
{
    constexpr float kOverfill = 1.5f;
    const Size covered = WindowSize() * kOverfill;
    Sprite& mask = AddSprite(parent, style.picture, ScreenCenter(), style.z, style.tag);
    mask.SetScale(covered.width / kDesignSize.width, covered.height / kDesignSize.height);
    if (style.fadeIn > 0) {
        return mask.Faded(1).Run(Sequence(Delay(style.delay), FadeTo(style.fadeIn, style.opacity)));
    }
    return mask.Faded(style.opacity);
}

ClipNode& AddClip(Node& parent, Picture stencil, Vec2 at, float alphaThreshold)
{
    return parent.Add<ClipNode>(Make<Sprite>(std::move(stencil))).SetAlphaThreshold(alphaThreshold).At(at);
}

void RemoveTagged(Node& parent, std::initializer_list<int> tags)
{
    for (const int tag : tags) {
        parent.RemoveChildByTag(tag);
    }
}

void SetTreeGlobalZ(Node& root, float z)
{
    root.SetGlobalZ(z);
    for (Node* child : root.Children()) {
        SetTreeGlobalZ(*child, z);
    }
}

} // namespace ui
