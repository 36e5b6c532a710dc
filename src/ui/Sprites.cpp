/*
 * Adds sprites, masks, touch covers and clips to a parent, and offers helpers that work on its
 * children. Masks and touch covers share AddCover, which centres and stretches the picture.
 */
#include "ui/Sprites.h"

#include "engine/actions/Actions.h"
#include "ui/Screen.h"

using namespace engine;

namespace ui {

Sprite& AddSprite(Node& parent, Picture picture, Vec2 at, int z, int tag)
{
    return parent.Add<Sprite>(std::move(picture)).At(at).Z(z).Tagged(tag);
}

namespace {

/// Transparent; it only carries a listener.
constexpr const char* kTouchCover = "SelectStage/Select_LevelBoard.png";

/// A picture of the design size, stretched past every edge of the window, whatever its shape.
Sprite& AddCover(Node& parent, Picture picture, int z, int tag)
{
    constexpr float kOverfill = 1.5f;
    const Size covered = WindowSize() * kOverfill;
    Sprite& cover = AddSprite(parent, std::move(picture), ScreenCenter(), z, tag);
    // Each axis scales on its own: a window of 640 by 1136 gives 960 by 1704 to cover, so scales
    // of 1.5 and 1.775.
    cover.SetScale(covered.width / kDesignSize.width, covered.height / kDesignSize.height);
    return cover;
}

} // namespace

Sprite& AddMask(Node& parent, const MaskStyle& style)
{
    Sprite& mask = AddCover(parent, style.picture, style.z, style.tag);
    // The delay counts only with a fade; without one the mask has its final opacity at once.
    if (style.fadeIn > 0) {
        return mask.Faded(1).Run(Sequence(Delay(style.delay), FadeTo(style.fadeIn, style.opacity)));
    }
    return mask.Faded(style.opacity);
}

Sprite& AddTouchCover(Node& parent, int z, int tag)
{
    return AddCover(parent, kTouchCover, z, tag);
}

ClipNode& AddClip(Node& parent, Picture stencil, Vec2 at, float alphaThreshold)
{
    return parent.Add<ClipNode>(Make<Sprite>(std::move(stencil))).SetAlphaThreshold(alphaThreshold).At(at);
}

void RemoveTagged(Node& parent, std::initializer_list<int> tags)
{
    // A tag listed twice removes two children that share it.
    for (const int tag : tags) {
        parent.RemoveChildByTag(tag);
    }
}

// Walks the whole tree; a child added later needs another call.
void SetTreeGlobalZ(Node& root, float z)
{
    root.SetGlobalZ(z);
    for (Node* child : root.Children()) {
        SetTreeGlobalZ(*child, z);
    }
}

} // namespace ui
